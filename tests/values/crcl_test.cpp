/*
 * Checks leaves that hold a byte string behind a bracketed head, whose digits give the payload
 * length in base 64. Since the length is counted, the payload may itself contain close brackets
 * and NUL bytes. The tests build leaves with crclmake, then read, compare, split or convert them,
 * with bytes supplying payloads of a chosen length and show spelling out trees.
 */
#include <gtest/gtest.h>

#include <string>

#include "terms/hand.h"
#include "values/crcl.h"

namespace {

// A small tree as fully bracketed text: (f x) for an application.
std::string show(const hand& p) { return p.u() ? p.nodetext() : "(" + show(p.q()) + " " + show(p.r()) + ")"; }

std::string bytes(int64_t n) {
  std::string s;
  // Steps of 7 run through all 256 byte values before repeating, so long payloads also contain
  // NUL, brackets and bytes with the top bit set.
  for (int64_t i = 0; i < n; ++i) s += char(i * 7 + 3);
  return s;
}

// The comma is digit 0, _ is 1, b is 3 and Y is 63, so 255 = 3 * 64 + 63 is written bY. Length
// zero has no digit at all.
TEST(Crcl, HeadCountsInBaseDigitsMostSignificantFirst) {
  struct Case {
    int64_t n;
    const char* head;
  } cases[] = {{0, "()"},    {1, "(_)"},    {2, "(a)"},    {28, "(0)"},    {63, "(Y)"},
               {64, "(_,)"}, {255, "(bY)"}, {256, "(c,)"}, {4096, "(_,,)"}, {262143, "(YYY)"}};
  for (auto& c : cases) {
    std::string s = bytes(c.n);
    hand p = crclmake(s);
    std::string head = c.head;
    EXPECT_EQ(p.nodetext(), head + s) << c.n;
    EXPECT_EQ(crclsize(p), c.n);
    EXPECT_EQ(crclclos(p), int64_t(head.size()) - 1);
    EXPECT_EQ(crclbody(p), int64_t(head.size()));
    EXPECT_EQ(crcltext(p), s);
    EXPECT_EQ(crclnone(p), c.n == 0);
    EXPECT_EQ(crcllone(p), c.n == 1);
  }
  EXPECT_EQ(crclmake("abc").nodetext(), "(b)abc");
}

TEST(Crcl, PayloadWithCloseAndNulBytes) {
  // Five bytes, two of them close brackets. The head ends at the first one in the leaf, index 2,
  // and byte -4 counts back from 5 to index 1.
  std::string s("a)\0)\0", 5);
  hand p = crclmake(s);
  EXPECT_EQ(crclclos(p), 2);
  EXPECT_EQ(crcltext(p), s);
  EXPECT_EQ(crclbyte(4, p), 0);
  EXPECT_EQ(crclbyte(-4, p), ')');
}

TEST(Crcl, LeadingZeroDigitsAddNothing) {
  hand p(std::string("(,_)x"));
  EXPECT_EQ(crclsize(p), 1);
  EXPECT_EQ(crcltext(p), "x");
  EXPECT_EQ(crclbody(p), 4);
}

TEST(Crcl, ByteIndexesFromEitherEnd) {
  hand p = crclmake("ab\xFF");
  EXPECT_EQ(crclbyte(0, p), 'a');
  EXPECT_EQ(crclbyte(-1, p), -1);  // signed
  EXPECT_EQ(crclbyte(-3, p), 'a');
  EXPECT_DEATH(crclbyte(3, p), "l<n");
  // A negative index has the length added first: -4 + 3 is -1, still below zero.
  EXPECT_DEATH(crclbyte(-4, p), "l>=0");
  EXPECT_DEATH(crclbyte(0, crclmake("")), "l<n");
}

// The form test accepts a lone open bracket, so it does not vouch for the digits; a bad digit such
// as ! is caught when the size is read.
TEST(Crcl, OnlyPostsAreRead) {
  EXPECT_TRUE(crclsane(hand("(")));
  EXPECT_FALSE(crclsane(hand("[()]")));
  EXPECT_FALSE(crclsane(hand("(")(hand("()"))));
  EXPECT_DEATH(crclsize(hand("K")), "crclsane\\(p\\)");
  EXPECT_DEATH(crcltext(hand("0")), "crclsane\\(p\\)");
  EXPECT_DEATH(crclsize(hand("(!)")), "facesane\\(u\\)");
}

TEST(Crcl, ComparesUnsignedBytesPrefixFirst) {
  struct Case {
    const char *p, *q;
    bool less;
  } cases[] = {{"\x80", "a", false}, {"a", "\x80", true}, {"ab", "abc", true}, {"abc", "ab", false},
               {"abc", "abc", false}, {"", "", false},     {"", "\x01", true}, {"b", "abc", false}};
  for (auto& c : cases) {
    EXPECT_EQ(crcllthn(crclmake(c.p), crclmake(c.q)), c.less) << c.p << " " << c.q;
    EXPECT_EQ(crclgteq(crclmake(c.p), crclmake(c.q)), !c.less) << c.p << " " << c.q;
  }
  std::string nul("a\0b", 3), nul2("a\0c", 3);
  EXPECT_TRUE(crcllthn(crclmake(nul), crclmake(nul2)));
}

// The power of two is strictly below the length, so 4 splits into 2 and 2, and 8 into 4 and 4.
// Neither part is empty for the lengths from 2 up used here.
TEST(Crcl, SplitsIntoLargestPowerOfTwoBelowAndTheRest) {
  struct Case {
    int64_t n, head;
  } cases[] = {{2, 1}, {3, 2}, {4, 2}, {5, 4}, {8, 4}, {9, 8}, {100, 64}, {4097, 4096}};
  for (auto& c : cases) {
    std::string s = bytes(c.n);
    hand p = crclmake(s);
    EXPECT_EQ(crcltext(crclhead(p)), s.substr(0, c.head)) << c.n;
    EXPECT_EQ(crcltext(crcltail(p)), s.substr(c.head)) << c.n;
  }
  EXPECT_EQ(crclhead(crclmake("abc")).nodetext(), "(a)ab");
  EXPECT_EQ(crcltail(crclmake("abc")).nodetext(), "(_)c");
}

TEST(Crcl, OneByteAsTreeOfBitLeaves) {
  EXPECT_EQ(show(crclbits(crclmake("\x01"))), "((V ((J ((J I) H)) ((J H) H))) ((J ((J H) H)) ((J H) H)))");
  EXPECT_EQ(show(crclbits(crclmake("\x80"))), "((V ((J ((J H) H)) ((J H) H))) ((J ((J H) H)) ((J H) I)))");
  EXPECT_EQ(show(crclbits(crclmake("\x5A"))), "((V ((J ((J H) I)) ((J H) I))) ((J ((J I) H)) ((J I) H)))");
  EXPECT_DEATH(crclbits(crclmake("ab")), "crcllone\\(c\\)");
  EXPECT_DEATH(crclbits(crclmake("")), "crcllone\\(c\\)");
}

TEST(Crcl, ShowsAsZitsLeaf) {
  hand z = crclshow(crclmake("a\n[]"));
  EXPECT_EQ(z.nodetext(), "[a[p][q][r]]");
  EXPECT_EQ(crclshow(crclmake("")).nodetext(), "[]");
  std::string nul("[\0)]", 4);
  EXPECT_EQ(crclshow(crclmake(std::string("\0)", 2))).nodetext(), nul);
}

// With its z trailing NULs removed, the payload is a little-endian number p, and the literal's
// code is (2p + 1) * 2^z. For the bytes 5, 0 that is 11 * 2 = 22, the code of the literal 11.
// Counting the NULs keeps payloads that differ only in them apart.
TEST(Crcl, AsNumberLiteral) {
  struct Case {
    std::string payload;
    const char* literal;
  } cases[] = {
      {"", "0"},
      {"\x01", "00"},
      {"\x02", "01"},
      {std::string(1, '\0'), "1"},
      {std::string(2, '\0'), "2"},
      {std::string("\x05\0", 2), "11"},
      {std::string("\x01\0", 2), "3"},      // code (2 + 1) * 2 = 6 = 7 - 1
      {std::string("\0\x01", 2), "0128"},   // code 513 = (2 * 128 + 1) * 2 - 1
  };
  for (auto& c : cases) EXPECT_EQ(crcldeci(crclmake(c.payload)).nodetext(), c.literal) << c.literal;
}

}  // namespace
