#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "terms/hand.h"
#include "values/hilo.h"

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

}  // namespace
