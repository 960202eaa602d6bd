/*
 * Checks the helpers that read one 64-bit word as bits, a double, text, nibbles or packed fields,
 * mostly at the edges of their ranges. Reading outside the word gives false or 0, while setting a
 * bit there aborts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "bytes/word.h"

namespace {

TEST(Word, BitTestAndSet) {
  EXPECT_TRUE(wordgetb(63, uint64_t(1) << 63));
  EXPECT_TRUE(wordgetb(0, 1));
  EXPECT_FALSE(wordgetb(1, 1));
  // A plain shift by these counts would be undefined, so the range has to be tested before
  // shifting.
  for (int64_t i : {int64_t(64), int64_t(65), int64_t(1) << 40, INT64_MAX, int64_t(-1), INT64_MIN})
    EXPECT_FALSE(wordgetb(i, ~uint64_t(0))) << i;
  EXPECT_EQ(wordsetb(63, true, 0), uint64_t(1) << 63);
  EXPECT_EQ(wordsetb(0, false, ~uint64_t(0)), ~uint64_t(1));
  EXPECT_EQ(wordsetb(5, true, 32), 32u);
  EXPECT_EQ(wordsetb(5, false, 0), 0u);
}

TEST(WordDeathTest, SetOutsideTheWord) {
  EXPECT_DEATH(wordsetb(-1, true, 0), "Assertion failed: a>=0, ");
  EXPECT_DEATH(wordsetb(64, true, 0), "Assertion failed: a<64, ");
}

TEST(Word, DoubleFromPattern) {
  EXPECT_EQ(worddubl(0x3FF0000000000000), 1.0);
  EXPECT_EQ(worddubl(0xC000000000000000), -2.0);
  EXPECT_TRUE(std::isinf(worddubl(0x7FF0000000000000)));
  EXPECT_TRUE(std::isnan(worddubl(0x7FF9000000000000)));
  EXPECT_TRUE(std::signbit(worddubl(0x8000000000000000)));
}

TEST(Word, TextsReadTheWordAsSigned) {
  EXPECT_EQ(wordtext(0), "0");
  EXPECT_EQ(wordtext(~uint64_t(0)), "-1");
  EXPECT_EQ(wordtext(uint64_t(1) << 63), "-9223372036854775808");
  EXPECT_EQ(wordfour(0x04030201), std::string("\x01\x02\x03\x04", 4));
}

TEST(Word, NibblesFromTheTop) {
  const uint64_t w = 0x0123456789ABCDEF;
  for (int64_t n = 0; n < 16; n++) EXPECT_EQ(wordnibl(w, n), n);
  EXPECT_EQ(wordnibl(w, 16), 0);
  EXPECT_EQ(wordnibl(w, -1), 0);
}

TEST(Word, BitsMarkEveryPositionBelowTheTop) {
  // Position 0 comes first in the text. The top bit of 5 (binary 101) is bit 2, so positions 0 to
  // 2 are marked, the clear bit 1 included.
  EXPECT_EQ(wordbits(5), "111" + std::string(61, '0'));
  EXPECT_EQ(wordbits(0), std::string(64, '0'));
  EXPECT_EQ(wordbits(uint64_t(1) << 63), std::string(64, '1'));
}

TEST(Word, PackedFields) {
  // The fields are bits 0 to 29, 30 to 59, 60 to 61 and 62 to 63. In the fourth row, bit 59 is bit
  // 29 of the second field and bit 61 gives 2 in the third.
  struct { uint64_t w, a, b, c, d; } rows[] = {
      {~uint64_t(0), (1u << 30) - 1, (1u << 30) - 1, 3, 3},
      {uint64_t(1) << 62, 0, 0, 0, 1},
      {uint64_t(1) << 60 | uint64_t(1) << 30 | 1, 1, 1, 1, 0},
      {uint64_t(1) << 61 | uint64_t(1) << 59 | uint64_t(1) << 29, 1u << 29, 1u << 29, 2, 0},
      {0, 0, 0, 0, 0}};
  for (auto r : rows) {
    EXPECT_EQ(wordflda(r.w), r.a) << r.w;
    EXPECT_EQ(wordfldb(r.w), r.b) << r.w;
    EXPECT_EQ(wordfldc(r.w), r.c) << r.w;
    EXPECT_EQ(wordfldd(r.w), r.d) << r.w;
  }
}

}  // namespace
