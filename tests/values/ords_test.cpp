/*
 * Pins how number literals and boolean lists share one code, kept as a bit string. In a list K
 * counts as 1 and H as 0, lowest bit first, and the K or literal at the end supplies the remaining
 * bits with the marker on top. Text, join, reversal, posts and naturals all depend on that code,
 * so handles built differently but with equal codes give equal text. Handles that pass the form
 * test but have no code get fixed results of their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "bytes/bytes.h"
#include "terms/nest.h"
#include "terms/self.h"
#include "values/bits.h"
#include "values/crcl.h"
#include "values/dgts.h"
#include "values/ords.h"
#include "bytes/strn.h"

namespace {

using std::string;

// A cell (J b) rest.
hand cell(const char* b, hand rest) { return hand("J")(hand(b), rest); }

TEST(Ords, CodesAndCanonicalText) {
  struct Case {
    hand p;
    string bits, text;
  };
  // The last row shows the rule for a cell: 5 has code 10, the H cell doubles it to 20, and the K
  // cell makes 2 * 20 + 1 = 41, which is 0x29.
  const Case cases[] = {
      {hand("K"), B({0x01}), "0"},
      {hand("0"), B({0x01}), "0"},
      {hand("5"), B({0x0A}), "5"},
      {hand("000"), B({0x07}), "000"},
      {cell("H", hand("K")), B({0x02}), "1"},
      {cell("K", hand("K")), B({0x03}), "00"},
      {cell("H", hand("1")), B({0x04}), "2"},
      {cell("H", cell("H", hand("K"))), B({0x04}), "2"},
      {cell("K", cell("H", hand("K"))), B({0x05}), "01"},
      {cell("K", cell("H", hand("5"))), B({0x29}), "010"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ordsbits(c.p), c.bits) << c.text;
    EXPECT_EQ(ordstext(c.p), c.text);
    EXPECT_EQ(ordsshow(c.p), c.text);
  }
}

TEST(Ords, FormTest) {
  // The form test does not look into the tail of a cell: a K cell ending in x passes, although it
  // has no code.
  for (hand p : {hand("K"), hand("7"), hand("Kx"), cell("K", hand("x")), cell("H", hand("H"))})
    EXPECT_TRUE(ordssane(p)) << selftext(p);
  for (hand p : {hand("H"), hand(""), hand("x"), hand("J")(hand("K")), hand("J")(hand("I"), hand("K")),
                 hand("A")(hand("K"), hand("K")), hand("J")(hand("J")(hand("K"), hand("K")), hand("K"))})
    EXPECT_FALSE(ordssane(p)) << selftext(p);
  EXPECT_DEATH(ordstext(hand("H")), "Assertion failed: ordssane\\(p\\)");
  EXPECT_DEATH(ordsrevs(hand("J")(hand("K"))), "Assertion failed: ordssane\\(p\\)");
}

TEST(Ords, MalformedListsHaveNoCode) {
  // A deeper cell that is no boolean cell, a tail that is no literal, a digit
  // leaf with other bytes.
  for (hand p : {cell("H", cell("I", hand("K"))), cell("H", hand("H")), cell("K", hand("J")(hand("K"))),
                 hand("5x"), cell("K", hand("0a"))}) {
    EXPECT_EQ(ordsbits(p), "") << selftext(p);
    EXPECT_EQ(ordstext(p), "");
    EXPECT_EQ(ordsjoin(p, hand("1")).nodetext(), "Z");
    EXPECT_EQ(ordsjoin(hand("1"), p).nodetext(), "Z");
    EXPECT_EQ(ordsrevs(p).nodetext(), "Z");
    EXPECT_FALSE(ordsgetb(0, p));
    EXPECT_EQ(ordspost(p).nodetext(), "Z");
    EXPECT_EQ(ordsntrl(p).nodetext(), "Z");
  }
}

TEST(Ords, JoinReverseAndBits) {
  // 1 is the element 0 and 01 is the elements 1, 0; joined they are 0, 1, 0 under the marker,
  // binary 1010, the code of 5.
  EXPECT_EQ(ordsjoin(hand("1"), hand("01")).nodetext(), "5");
  EXPECT_EQ(ordsjoin(hand("K"), hand("05")).nodetext(), "05");
  EXPECT_EQ(ordsjoin(cell("K", hand("K")), hand("1")).nodetext(), "01");
  // 12 has code 24, elements 0, 0, 0, 1; reversed under the same marker they give 17, the code of
  // 04.
  EXPECT_EQ(ordsrevs(hand("12")).nodetext(), "04");
  EXPECT_EQ(ordsrevs(hand("5")).nodetext(), "5");
  EXPECT_EQ(ordsrevs(hand("0")).nodetext(), "0");
  const bool five[] = {false, true, false, true, false, false};  // 1010, marker, beyond
  for (int o = 0; o < 6; o++) EXPECT_EQ(ordsgetb(o, hand("5")), five[o]) << o;
  EXPECT_TRUE(ordsgetb(0, hand("K")));
  EXPECT_DEATH(ordsgetb(-1, hand("5")), "Assertion failed: o>=0");
}

// The list that lots gives for a post: the bits of (2V + 1) * 2^z, V the bytes
// without their z trailing NULs.
hand postlist(const string& bytes) {
  size_t z = 0;
  while (z < bytes.size() && bytes[bytes.size() - 1 - z] == 0) z++;
  string v = bytes.substr(0, bytes.size() - z);
  // For "a" and two NULs, V is 97 and z is 2, so the number is 195 * 4 = 780. The odd factor keeps
  // z readable as the count of trailing zero bits.
  return bitslist(strnbits(strnshif(int64_t(z), strnincr(strnshif(1, v)))));
}

TEST(Ords, PostsAndNaturals) {
  for (string s : {string(), string(1, '\0'), string("abc"), string("a\0\0", 3), string("\0a", 2),
                   string(20, '\0') + "xy" + string(9, '\0')}) {
    hand p = ordspost(postlist(s));
    ASSERT_TRUE(crclsane(p));
    EXPECT_EQ(crcltext(p), s);
  }
  EXPECT_EQ(crcltext(ordspost(hand("K"))), "");
  EXPECT_EQ(crcltext(ordspost(hand("1"))), string(1, '\0'));
  EXPECT_EQ(selftext(ordsntrl(hand("0"))), selftext(nestnode("")));
  // The natural is the code less one: 24 - 1 = 23, which is 0x17.
  EXPECT_EQ(selftext(ordsntrl(hand("12"))), selftext(nestnode(B({0x17}))));
}

TEST(Ords, LongListsWalkWithoutRecursion) {
  // About 66,000 cells read back into the literal of the same code.
  string text = string(20000, '7') + "1";
  hand l = bitslist(decibits(text));
  EXPECT_EQ(ordstext(l), text);
  EXPECT_EQ(ordsrevs(ordsrevs(l)).nodetext(), text);
}

}  // namespace
