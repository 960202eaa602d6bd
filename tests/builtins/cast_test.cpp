/*
 * Checks the three conversions: "init" to a post, "rows" to a string and "real" to a real. Inputs
 * are written as short texts for vals, valscall runs the builtin on its saturated application, and
 * valsshow turns the result back into text to compare. An input that a conversion cannot read
 * gives the leaf "Z" as an ordinary result.
 */
#include <gtest/gtest.h>

#include <string>

#include "vals.h"

namespace {

using Cast = PrimOath;

// Integers become a character by their low eight bits: 256 gives byte 0, and 0159, which is minus
// 159, gives 97, the letter a. rows writes byte 0 as a raw newline, because the group [p] already
// stands for byte 10.
TEST_F(Cast, Table) {
  struct {
    const char* name;
    const char* x;
    std::string want;
  } cases[] = {
      {"init", "256", std::string("p:\0", 3)},
      {"init", "01", "p:\xff"},
      {"init", "(J H (J K K))", "p:\x03"},
      {"init", "[]", "p:"},
      {"init", "[[p]]", "p:\n"},
      {"init", "[a[q][r]b]", "p:a[]b"},
      {"init", "[a[bc]]", "Z"},
      {"init", "([a] [p])", "p:a\n"},
      {"init", "r1", std::string("p:\0\0\0\0\0\0\xf0\x3f", 10)},
      {"init", "0001", "Z"},
      {"init", "Z", "p:"},
      {"init", "H", "Z"},
      {"init", "(J H H)", "Z"},
      {"rows", "p:a\n]", "[a[p][r]]"},
      {"rows", "p:", "[]"},
      {"rows", "10", "[[p]]"},
      {"rows", "91", "[[q]]"},
      {"rows", "93", "[[r]]"},
      {"rows", "97", "[a]"},
      {"rows", "0", "[\n]"},
      {"rows", "256", "[\n]"},
      {"rows", "0159", "[a]"},
      {"rows", "r1.5", "[1.500000e+00]"},
      {"rows", "r-2e300", "[-2.000000e+300]"},
      {"rows", "0001", "Z"},
      {"rows", "([a] [b])", "[a[b]]"},
      {"rows", "H", "Z"},
      {"rows", "(J a b)", "Z"},
      {"real", "p:2.5", "r2.5"},
      {"real", "p:abc", "r0"},
      {"real", "[2.5]", "r2.5"},
      {"real", "([1] [2])", "r1"},
      {"real", "[x]", "r0"},
      {"real", "0123", "r-123"},
      {"real", "0", "r0"},
      {"real", "K", "r0"},
      {"real", "(J K (J H 5))", "r-10"},
      {"real", "0001", "r0.5"},
      {"real", "H", "Z"},
      {"real", "(J H H)", "Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(valsshow(valscall(c.name, vals(c.x))), c.want) << c.name << " " << c.x;
  // Digits beyond the range of a double give infinity, not "Z".
  EXPECT_EQ(valsshow(valscall("real", hand(std::string(400, '9')))), "rinf");
  // Reading stops at the NUL, so the 2 behind it does not count.
  EXPECT_EQ(valsshow(valscall("real", crclmake(std::string("1\0" "2", 3)))), "r1");
}

TEST_F(Cast, SameNodeForItsOwnKind) {
  hand p = vals("p:ab"), r = vals("r2"), s("[ab]");
  EXPECT_EQ(valscall("init", p), p);
  EXPECT_EQ(valscall("real", r), r);
  EXPECT_EQ(valscall("rows", s), s);
}

// A byte rope: "Z", an octet of "I" and "H" leaves (bit 0 first), J a b.
TEST_F(Cast, InitReadsRopes) {
  hand j("J"), i("I"), h("H"), z("Z");
  auto octet = [&](unsigned char c) {
    hand b[8];
    for (int k = 0; k < 8; ++k) b[k] = (c >> k) & 1 ? i : h;
    // For 'a', 0x61, the leaves run I H H H H I I H.
    return j(j(j(b[0], b[1]), j(b[2], b[3])), j(j(b[4], b[5]), j(b[6], b[7])));
  };
  EXPECT_EQ(valsshow(valscall("init", j(octet('a'), j(z, octet('b'))))), "p:ab");
  // A bare H where an octet or "Z" belongs spoils the whole rope.
  EXPECT_EQ(valsshow(valscall("init", j(octet('a'), h))), "Z");
}

// rows of a tree term is the string its cell spells; a real goes back and
// forth through its 64-bit tree.
TEST_F(Cast, TreesBack) {
  hand xj = hand("X")(hand("J"));
  hand k("K"), j("J");
  hand tree = hand("V")(xj, j(j(k, k), k));  // two empty elements
  EXPECT_EQ(valsshow(valscall("rows", tree)), "[[][]]");
  EXPECT_EQ(valsshow(valscall("rows", hand("V")(xj, k))), "[]");
  EXPECT_EQ(valsshow(valscall("rows", hand("V")(xj, j(k, hand("Z"))))), "Z");
  hand r = vals("r-3.25");
  EXPECT_EQ(valsshow(valscall("real", truebool(r))), "r-3.25");
  // The function part alone is not a full 64-bit tree.
  EXPECT_EQ(valsshow(valscall("real", truebool(r).q())), "Z");
}

}  // namespace
