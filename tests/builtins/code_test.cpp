#include <gtest/gtest.h>

#include <string>

#include "builtins/code.h"
#include "values/ords.h"
#include "vals.h"

namespace {

using Code = PrimOath;

// A list of booleans as its letters, "." for its end "K", "|" and the leaf
// for any other end.
std::string codelist(hand l) {
  std::string s;
  while (l.p()) {
    s += l.q().r().t();
    l = l.r();
  }
  return s + (l.t() == 'K' ? "." : "|" + l.nodetext());
}

TEST_F(Code, Lord) {
  struct {
    const char* x;
    const char* want;
  } cases[] = {
      {"[a]", "97"},     {"[\xff]", "01"},   {"p:\xff", "255"},  {"p:a", "97"},
      {"[[p]]", "10"},   {"[[q]]", "91"},    {"[[r]]", "93"},    {"[\n]", "0"},
      {"[]", "Z"},       {"[ab]", "Z"},      {"[[x]]", "Z"},     {"p:", "Z"},
      {"p:ab", "Z"},     {"r0.5", "0001"},   {"r1", "0000"},     {"r-1", "001"},
      {"r0", "000"},     {"r-0", "00"},      {"rinf", "00"},     {"K", "0"},
      {"(J K (J H K))", "01"}, {"(J K K)", "Z"}, {"(J H 5)", "10"},
      {"H", "Z"},        {"(J H H)", "Z"},   {"((\\ a) a)", "Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(valsshow(valscall("lord", vals(c.x))), c.want) << c.x;
  hand lit("0123");
  EXPECT_EQ(valscall("lord", lit), lit);
  // The string of one character appended by its name reads as that character.
  EXPECT_EQ(valsshow(valscall("lord", hand("[]")(valscall("wave", hand("[a]"))))), "97");
}

TEST_F(Code, Lots) {
  struct {
    std::string x;
    const char* want;
  } cases[] = {
      {"p:", "."},
      {"p:\x01", "K."},
      {std::string("p:\0", 3), "H."},
      {"p:\x02", "KH."},
      {std::string("p:\x01\0", 4), "HK."},
      {"p:a", "KKHHHHK."},
      {"0", "."},
      {"1", "H."},
      {"01", "KH."},
      {"(J H 5)", "HHKH."},
      {"(J K (J H K))", "KH."},
  };
  for (const auto& c : cases) EXPECT_EQ(codelist(valscall("lots", vals(c.x))), c.want) << c.x;
  hand k("K");
  EXPECT_EQ(valscall("lots", k), k);
  std::string r = codelist(valscall("lots", vals("r-2")));
  EXPECT_EQ(r, std::string(62, 'H') + "KK.");
  EXPECT_EQ(valsshow(valscall("lots", hand("[a[x]]"))), "([a] [x])");
  EXPECT_EQ(valsshow(valscall("lots", hand("[ab]"))), "[ab]");
  EXPECT_EQ(valsshow(valscall("lots", hand("H"))), "Z");
  EXPECT_EQ(valsshow(valscall("lots", vals("(J H H)"))), "Z");
  // lord reads back the literal of what lots lists.
  for (const char* n : {"0", "12345", "0987", "0001", "000"})
    EXPECT_EQ(valsshow(valscall("lord", valscall("lots", hand(n)))), n);
}

// primbitl keeps the cells of a list, their function parts shared, and
// unfolds the literal at its end; any other end, or a cell that is no
// boolean cell, gives "Z". A list of a million cells takes no native stack.
TEST_F(Code, Bitl) {
  hand j("J"), h("H"), k("K");
  hand jk = j(k);
  hand l = jk(j(h, hand("5")));
  hand b = primbitl(l);
  EXPECT_EQ(codelist(b), "KHHKH.");
  EXPECT_EQ(b.q(), jk);
  EXPECT_EQ(codelist(primbitl(hand("5"))), "HKH.");
  EXPECT_EQ(valsshow(primbitl(jk(h))), "Z");
  EXPECT_EQ(valsshow(primbitl(jk(j(hand("I"), k)))), "Z");
  EXPECT_EQ(valsshow(primbitl(jk(k(h, k)))), "Z");
  EXPECT_EQ(valsshow(primbitl(jk(hand("12a")))), "Z");
  hand big = hand("3");
  for (int i = 0; i < 1000000; ++i) big = jk(big);
  hand out = primbitl(big);
  EXPECT_EQ(ordsshow(out).size(), ordsshow(big).size());
  hand t = out;
  for (int i = 0; i < 1000000; ++i) t = t.r();
  EXPECT_EQ(codelist(t), "HK.");
}

}  // namespace
