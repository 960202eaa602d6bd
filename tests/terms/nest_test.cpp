/*
 * Checks a numbering in which each positive number stands for one pair of smaller naturals and 0
 * stands for the empty tree. Taking pairs apart again and again turns a number into a tree, tested
 * as bracket text and as nodes. The same pairing is checked on 64-bit words and on byte strings of
 * any length, with the word results used to judge the small byte strings.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "terms/hand.h"
#include "terms/nest.h"
#include "bytes/strn.h"

namespace {

TEST(Nest, PairingAndRoots) {
  struct row {
    uint64_t p, first, second;
  };
  // A pair whose larger member is m lies between m*m + 1 and (m + 1) squared in these rows: (12,
  // 9) at 164 falls within 145 to 169, and (25, 25) at 676 is the last of its range.
  const row rows[] = {{1, 0, 0}, {2, 0, 1}, {3, 1, 0}, {164, 12, 9}, {676, 25, 25}};
  for (const row& r : rows) {
    EXPECT_EQ(nestfrst(r.p), r.first) << r.p;
    EXPECT_EQ(nestscnd(r.p), r.second) << r.p;
    EXPECT_EQ(nestpair(r.first, r.second), r.p) << r.p;
  }
  for (uint64_t p = 1; p < 2000; ++p) EXPECT_EQ(nestpair(nestfrst(p), nestscnd(p)), p) << p;
  EXPECT_EQ(nestroot(0), 0u);
  EXPECT_EQ(nestroot(3), 1u);
  EXPECT_EQ(nestroot(4), 2u);
  EXPECT_EQ(nestroot(675), 25u);
  // The root is rounded down. Going through a double would turn this argument into 2^64 and its
  // root into 4294967296, one too many.
  EXPECT_EQ(nestroot(UINT64_MAX), 4294967295u);
  EXPECT_EQ(nestroot(uint64_t(4294967295u) * 4294967295u), 4294967295u);
  EXPECT_EQ(nestroot(uint64_t(4294967295u) * 4294967295u - 1), 4294967294u);
}

TEST(Nest, TreeTexts) {
  struct row {
    uint64_t p;
    const char* text;
  };
  // The first member is the first element and the second member is the rest of the list. So 10,
  // the pair (0, 3), is "[]" put before the elements of "[[[]]]", which gives "[[][[]]]".
  const row rows[] = {
      {0, "[]"},           {1, "[[]]"},           {2, "[[][]]"},    {3, "[[[]]]"},
      {4, "[[[]][]]"},     {5, "[[][][]]"},       {6, "[[[][]]]"},  {10, "[[][[]]]"},
      {145, "[[][[]][[]]]"}, {400, "[[[[]][[]][]][[]][[]][]]"},
      {676, "[[[[[]][]][[]][]][[[]][]][[]][]]"},
  };
  for (const row& r : rows) EXPECT_EQ(nestcode(r.p), r.text) << r.p;
  EXPECT_DEATH(nestcode(677), "Assertion failed: p<677");
}

// The big forms agree with the 64-bit ones and invert each other.
uint64_t word(const std::string& u) {
  uint64_t w = 0;
  for (size_t i = u.size(); i-- > 0;) {
    EXPECT_TRUE(i < 8 || u[i] == 0);
    if (i < 8) w = w << 8 | static_cast<unsigned char>(u[i]);
  }
  return w;
}

TEST(Nest, BigPairing) {
  for (uint64_t p = 1; p < 3000; p += p < 300 ? 1 : 37) {
    std::string big = strnaddn("", int64_t(p));
    std::string f = nestfbig(big), s = nestsbig(big);
    EXPECT_EQ(word(f), nestfrst(p)) << p;
    EXPECT_EQ(word(s), nestscnd(p)) << p;
    EXPECT_EQ(word(nestpbig(f, s)), p) << p;
  }
  std::string a = strnaddn(strnshif(500, "\x01"), 77), b = strnaddn(strnshif(300, "\x03"), 5);
  // The three pairs put the larger number first, then second, and then use equal ones, on values
  // too large for the word functions to check.
  for (auto [x, y] : {std::pair{a, b}, {b, a}, {a, a}}) {
    std::string p = nestpbig(x, y);
    EXPECT_TRUE(strnsame(nestfbig(p), x));
    EXPECT_TRUE(strnsame(nestsbig(p), y));
  }
  EXPECT_DEATH(nestfbig(""), "Assertion failed: strnsome\\(u\\)");
}

// The value of x is the value of first(x) with the value of second(x) appended.
std::string shape(const hand& h) {
  if (h.u()) return h.nodetext();
  return "(" + shape(h.q()) + " " + shape(h.r()) + ")";
}

TEST(Nest, NodeOfNatural) {
  EXPECT_EQ(shape(nestnode("")), "[]");
  // Zero bytes add no value, so this is still zero and gives the same leaf as the empty string.
  EXPECT_EQ(shape(nestnode(std::string(3, '\0'))), "[]");
  EXPECT_EQ(shape(nestnode("\x01")), "([] [])");
  EXPECT_EQ(shape(nestnode("\x02")), "([] ([] []))");
  EXPECT_EQ(shape(nestnode("\x03")), "(([] []) [])");
  hand big = nestnode(strnshif(600, "\x01"));
  EXPECT_TRUE(big.p());
}

}  // namespace
