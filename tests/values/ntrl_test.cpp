/*
 * Checks unsigned integers in the same leaf and list forms, and an encoding of signed numbers as
 * positive codes. Reading a value drops the lowest bit of the code and keeps 64 bits of the rest,
 * while ntrlquot and ntrlmust first require ntrlsane and abort without it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "terms/self.h"
#include "values/ntrl.h"
#include "values/troi.h"
#include "values/true.h"

namespace {

using std::string;

hand cell(const char* b, hand rest) { return selfbina(hand("J"), hand(b), rest); }

TEST(Ntrl, FormTest) {
  for (hand p : {hand("K"), hand("0"), hand("7"), cell("H", hand("I"))}) EXPECT_TRUE(ntrlsane(p));
  // A K cell in front is the minus sign, so such a list is refused just like a leaf with a leading
  // 0.
  for (hand p : {hand("07"), hand("00"), hand(""), cell("K", hand("K")), cell("K", cell("H", hand("K"))),
                 hand("K")(hand("K"))})
    EXPECT_FALSE(ntrlsane(p));
}

TEST(Ntrl, ValuesModulo64Bits) {
  struct Case {
    hand p;
    uint64_t v;
  } cases[] = {
      {hand("0"), 0},
      {hand("K"), 0},
      {hand("18446744073709551617"), 1},  // 2^64 + 1
      {hand("18446744073709551615"), UINT64_MAX},
      {cell("H", hand("K")), 1},
      {cell("H", cell("K", hand("K"))), 3},
      {cell("H", hand("5")), 10},
      {cell("H", hand("18446744073709551617")), 2},  // bits 1 to 64 of 2 * code
      {hand("K")(hand("K")), 0},
      {cell("H", cell("Z", hand("K"))), 0},
      {hand("5x"), 0},
      // any leaf through its code: "05" has the code 21
      {hand("05"), 10},
  };
  // ntrlvalu does not require ntrlsane: -5 has the code 21 and reads as 21 / 2 = 10, and broken
  // terms read as 0.
  for (const Case& c : cases) EXPECT_EQ(ntrlvalu(c.p), c.v) << c.p.nodetext();
  // A list of 70 cells: the bits past 64 fall off.
  hand l("K");
  // The list grows from its end, so the last cell added, i = 69, is the lowest bit. It is the only
  // 0, which makes the value 2^70 - 1 and its low 64 bits all ones.
  for (int i = 0; i < 70; i++) l = cell(i == 69 ? "H" : "K", l);  // code 2^71 - 2
  EXPECT_EQ(ntrlvalu(l), UINT64_MAX);
  EXPECT_EQ(ntrlword(hand("18446744073709551615")), -1);
  EXPECT_EQ(ntrladdr(hand("4096")), reinterpret_cast<char*>(4096));
}

TEST(Ntrl, MakeTextQuotientReal) {
  EXPECT_EQ(ntrlmake(0).nodetext(), "0");
  EXPECT_EQ(ntrlmake(255).nodetext(), "255");
  EXPECT_EQ(ntrlmake(UINT64_MAX).nodetext(), "18446744073709551615");
  EXPECT_EQ(ntrltext(cell("H", cell("K", hand("K")))), "3");
  EXPECT_TRUE(ntrlnull(hand("K")));
  EXPECT_FALSE(ntrlnull(cell("H", hand("K"))));
  struct Case {
    hand q, r;
    string quot;
  } cases[] = {{hand("12"), hand("4"), "3"},  {hand("7"), hand("0"), "Z"},       {hand("7"), hand("K"), "Z"},
               {hand("0"), hand("7"), "0"},   {hand("1000"), hand("8"), "125"},  {hand("100"), hand("10"), "10"},
               {hand("3"), hand("5"), "0"},   {cell("H", hand("x")), hand("1"), "Z"}};
  // Z answers both a zero divisor and an operand that passes ntrlsane but cannot be read.
  for (const Case& c : cases) EXPECT_EQ(ntrlquot(c.q, c.r).nodetext(), c.quot);
  EXPECT_EQ(truedubl(ntrlreal(cell("H", cell("K", hand("K"))))), 3.0);
}

TEST(Ntrl, Troi) {
  // From zero up z becomes 2z + 3, and below zero 2 - 2z: 5 gives 13 and -1 gives 4. The codes 0
  // to 2 are not produced this way but still decode.
  EXPECT_EQ(troienco(0), 3);
  EXPECT_EQ(troienco(-1), 4);
  EXPECT_EQ(troienco(5), 13);
  struct Case {
    int64_t n, z;
  } decode[] = {{3, 0}, {5, 1}, {4, -1}, {6, -2}, {0, 1}, {1, 0}, {2, 0}};
  for (const Case& c : decode) EXPECT_EQ(troideco(c.n), c.z) << c.n;
  for (int64_t z : {int64_t(0), int64_t(7), int64_t(-7), int64_t(1) << 61, -(int64_t(1) << 61)})
    EXPECT_EQ(troideco(troienco(z)), z);
  // The steps act on codes: 3 to 5 is 0 to 1, and 4 to 3 is -1 to 0.
  EXPECT_EQ(troiincr(3), 5);
  EXPECT_EQ(troidecr(3), 4);
  EXPECT_EQ(troiincr(4), 3);
  EXPECT_FALSE(troisane(string(1, '\0')));
  EXPECT_FALSE(troisane(""));
  // The length is given because the text starts with a zero byte, where a C string would end.
  EXPECT_TRUE(troisane(string("\x00\x01", 2)));
  troideco(INT64_MIN + 2);  // wraps without overflow
  troienco(INT64_MAX);
}

TEST(NtrlDeath, BrokenPreconditions) {
  EXPECT_DEATH(ntrlquot(hand("05"), hand("1")), "ntrlsane\\(p\\)");
  EXPECT_DEATH(ntrlmust(hand("07")), "ntrlsane\\(p\\)");
  EXPECT_DEATH(troimust(""), "troisane\\(t\\)");
}

}  // namespace
