#include <gtest/gtest.h>

#include "values/full.h"

namespace {

// Every combination of two bits and a carry (borrow) against the arithmetic.
TEST(Full, AddAndSubtractBits) {
  for (int a = 0; a < 2; a++)
    for (int b = 0; b < 2; b++)
      for (int k = 0; k < 2; k++) {
        int c = k;
        int s = fulladdb(c, a, b);
        EXPECT_EQ(s + 2 * c, a + b + k);
        int w = k;
        int d = fullsubb(w, a, b);
        EXPECT_EQ(d - 2 * w, a - b - k);
      }
  int c = 1;
  EXPECT_EQ(fulladdb(c, 1, 0), 0);
  EXPECT_EQ(c, 1);
  int w = 0;
  EXPECT_EQ(fullsubb(w, 0, 1), 1);
  EXPECT_EQ(w, 1);
}

}  // namespace
