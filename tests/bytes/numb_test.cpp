/*
 * Checks integer helpers at powers of two, just beside them and at the ends of the 32-bit and
 * 64-bit ranges. Broken preconditions are expected to end the process with the text of the failed
 * condition.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "bytes/numb.h"

namespace {

TEST(Numb, Log) {
  struct { int64_t a, b; } cases[] = {{INT64_MIN, 0}, {-5, 0}, {0, 0},  {1, 0},
                                      {2, 1},        {3, 1},  {4, 2},  {int64_t(1) << 40, 40},
                                      {INT64_MAX, 62}};
  for (auto c : cases) EXPECT_EQ(numblogt(c.a), c.b) << c.a;
}

TEST(Numb, BalancedSplit) {
  // The half is the largest power of two strictly below n, and the rest is what remains: 9 splits
  // into 8 and 1, but 8 into 4 and 4. The rest therefore lies between 1 and the half.
  struct { int64_t n, half, rest; } cases[] = {
      {2, 1, 1},     {3, 2, 1},    {4, 2, 2},   {5, 4, 1},
      {8, 4, 4},     {9, 8, 1},    {16, 8, 8},  {100, 64, 36},
      {(int64_t(1) << 30) + 1, int64_t(1) << 30, 1},
      {int64_t(1) << 40, int64_t(1) << 39, int64_t(1) << 39},
      {INT64_MAX, int64_t(1) << 62, INT64_MAX - (int64_t(1) << 62)}};
  for (auto c : cases) {
    EXPECT_EQ(numbhalf(c.n), c.half) << c.n;
    EXPECT_EQ(numbrest(c.n), c.rest) << c.n;
  }
}

TEST(NumbDeathTest, Preconditions) {
  EXPECT_DEATH(numbhalf(1), "Assertion failed: n>=2, ");
  EXPECT_DEATH(numbceil(-1, 2), "Assertion failed: q>=0, ");
  EXPECT_DEATH(numbceil(1, -2), "Assertion failed: r>=0, ");
  // Zero passes the r>=0 check and is stopped by a separate r>0 check, hence the different
  // message.
  EXPECT_DEATH(numbceil(1, 0), "Assertion failed: r>0, ");
}

TEST(Numb, CeilingTextsAndBits) {
  EXPECT_EQ(numbceil(0, 3), 0);
  EXPECT_EQ(numbceil(6, 3), 2);
  EXPECT_EQ(numbceil(7, 3), 3);
  EXPECT_EQ(numbceil(INT64_MAX, 1), INT64_MAX);
  EXPECT_EQ(numbtext(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(numbdeci(INT32_MIN), "-2147483648");
  EXPECT_TRUE(numbbitt(30, int32_t(1) << 30));
  EXPECT_TRUE(numbbitt(0, 5));
  EXPECT_FALSE(numbbitt(1, 5));
  // A negative number reads false even at position 31, its sign bit.
  for (int64_t i : {int64_t(0), int64_t(30), int64_t(31), int64_t(32), int64_t(64), int64_t(-1)})
    EXPECT_FALSE(numbbitt(i, -1)) << i;
  EXPECT_FALSE(numbbitt(31, INT32_MAX));
  EXPECT_EQ(numbbits(0), 0);
  EXPECT_EQ(numbbits(255), 8);
  EXPECT_EQ(numbbits(INT32_MAX), 31);
  EXPECT_EQ(numbbits(INT32_MIN), 32);
}

}  // namespace
