#include <gtest/gtest.h>

#include <string>

#include "terms/hand.h"
#include "values/hilo.h"
#include "values/text.h"

namespace {

TEST(Hilo, BitLeavesAreIAndH) {
  hand i("I"), h("H"), k("K");
  EXPECT_TRUE(hilohigh(i));
  EXPECT_TRUE(hilohigh(hand("Ix")));
  EXPECT_FALSE(hilohigh(k));
  EXPECT_EQ(hilobitv(i, 4), 4u);
  EXPECT_EQ(hilobitv(h, 4), 0u);
  EXPECT_EQ(hilobitv(k, 4), 0u);
  EXPECT_TRUE(hilosane(hand("Hx")));
  EXPECT_FALSE(hilosane(k));
  EXPECT_FALSE(hilosane(i(h)));
  hilomust(h);
  EXPECT_DEATH(hilomust(k), "hilosane\\(s\\)");
}

TEST(Text, SwapsNulAndNewline) {
  std::string s("\0a\n", 3), t("\na\0", 3);
  EXPECT_EQ(textswap(s), t);
  EXPECT_EQ(textswap(textswap(s)), s);
  EXPECT_EQ(textintd(-5), "-5");
  EXPECT_EQ(textintd(-2147483647 - 1), "-2147483648");
}

}  // namespace
