/*
 * Pins 64-bit helpers to hand-worked results, with the two ends of the range as shared edge cases.
 * The tests keep no state between them, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "bytes/long.h"

namespace {

const int64_t kMin = INT64_MIN;
const int64_t kMax = INT64_MAX;

TEST(Long, AbsoluteValueKeepsTheMostNegative) {
  EXPECT_EQ(longabsv(-5), 5);
  EXPECT_EQ(longabsv(7), 7);
  EXPECT_EQ(longabsv(0), 0);
  EXPECT_EQ(longabsv(kMax), kMax);
  EXPECT_EQ(longabsv(-kMax), kMax);
  // The magnitude 2^63 does not fit in int64_t, so the most negative value comes back unchanged
  // and the result is still negative.
  EXPECT_EQ(longabsv(kMin), kMin);
}

TEST(Long, BytesAndDecimalText) {
  // Just the low four bytes appear, lowest first: 0x55667788 gives 88 77 66 55 and the upper half
  // is dropped.
  EXPECT_EQ(longbyts(0x1122334455667788), std::string("\x88\x77\x66\x55", 4));
  EXPECT_EQ(longbyts(-1), std::string("\xff\xff\xff\xff", 4));
  EXPECT_EQ(longdeci(-5), "-5");
  EXPECT_EQ(longdeci(kMin), "-9223372036854775808");
  EXPECT_EQ(longdeci(kMax), "9223372036854775807");
}

TEST(Long, BitTestReadsTheArithmeticShift) {
  EXPECT_TRUE(longgetb(62, int64_t(1) << 62));
  EXPECT_FALSE(longgetb(61, int64_t(1) << 62));
  EXPECT_TRUE(longgetb(0, 5));
  EXPECT_FALSE(longgetb(1, 5));
  EXPECT_TRUE(longgetb(2, 5));
  EXPECT_TRUE(longgetb(62, kMax));
  // Negative values and positions past 62 read false at every position,
  // also where a shift by that count would be undefined.
  for (int64_t i : {int64_t(0), int64_t(1), int64_t(62), int64_t(63), int64_t(64), int64_t(1000), kMax,
                    int64_t(-1), kMin}) {
    EXPECT_FALSE(longgetb(i, -1)) << i;
    EXPECT_FALSE(longgetb(i, kMin)) << i;
  }
  EXPECT_FALSE(longgetb(63, kMax));
  EXPECT_FALSE(longgetb(64, kMax));
  EXPECT_FALSE(longgetb(-1, kMax));
}

TEST(Long, SizeCountsSignificantBits) {
  // A negative value counts as its magnitude: -256 needs 9 bits like 256, and INT64_MIN, with
  // magnitude 2^63, needs 64.
  struct { int64_t a, size; } cases[] = {
      {0, 0}, {1, 1}, {2, 2}, {255, 8}, {256, 9}, {kMax, 63}, {-1, 1}, {-256, 9}, {kMin, 64}};
  for (auto c : cases) EXPECT_EQ(longsize(c.a), c.size) << c.a;
}

}  // namespace
