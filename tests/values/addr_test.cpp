/*
 * Tests the range check for addresses at both edges, 0 and 0x3FFFFFFF, and the assertion just past
 * it.
 */
#include <gtest/gtest.h>

#include "values/addr.h"

namespace {

TEST(Addr, Range) {
  EXPECT_TRUE(addrsane(0));
  EXPECT_TRUE(addrsane(0x3FFFFFFF));
  EXPECT_FALSE(addrsane(-1));
  EXPECT_FALSE(addrsane(0x40000000));
  EXPECT_EQ(addrvalu(-7), -7);
  addrmust(5);
  EXPECT_DEATH(addrmust(0x40000000), "Assertion failed: addrsane\\(u\\), ");
}

}  // namespace
