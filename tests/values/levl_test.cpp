/*
 * Pins a level counter whose next value is one above the larger argument, cycling through 1000 to
 * 1023 once past 999: 2000 and 4 give 1000 + 1001 % 24 = 1017.
 */
#include <gtest/gtest.h>

#include "values/levl.h"

namespace {

TEST(Levl, WrapAndNext) {
  EXPECT_EQ(levlwrap(1000), 1001u);
  EXPECT_EQ(levlwrap(1022), 1023u);
  EXPECT_EQ(levlwrap(1023), 1000u);
  struct { uint64_t a, b, next; } cases[] = {
      {3, 5, 6}, {5, 3, 6}, {999, 999, 1000}, {1005, 1010, 1011}, {1010, 1005, 1006}, {2000, 4, 1017}};
  for (auto c : cases) EXPECT_EQ(levlnext(c.a, c.b), c.next) << c.a << " " << c.b;
}

}  // namespace
