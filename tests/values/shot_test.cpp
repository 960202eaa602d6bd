#include <gtest/gtest.h>

#include "values/shot.h"

namespace {

// [[][]]: all but the last is [[]] (1), the last [] (0): pair(1, 0) = 3, the
// code 4, which is the literal "2".
TEST(Shot, NumberLiteralOfTheTreeNumber) {
  EXPECT_EQ(shotnumb(hand("[]")).nodetext(), "0");
  EXPECT_EQ(shotnumb(hand("[[]]")).nodetext(), "1");
  EXPECT_EQ(shotnumb(hand("[[][]]")).nodetext(), "2");
}

}  // namespace
