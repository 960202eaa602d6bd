#include <gtest/gtest.h>

#include <random>

#include "bytes/limb.h"

namespace {

// In base 10 the quotient estimates of long division are often one or two too
// large, so the corrections run all the time; operands up to 18 digits are
// checked against machine arithmetic.
limbvect ten(uint64_t x) {
  limbvect w;
  for (; x; x /= 10) w.push_back(uint32_t(x % 10));
  return w;
}

TEST(Limb, DivisionInASmallBaseAgreesWithMachineWords) {
  std::mt19937_64 g(3);
  for (int t = 0; t < 20000; t++) {
    uint64_t a = g() % 1000000000000000000ull >> (g() % 60), b = 1 + (g() >> (g() % 64)) % 1000000000000000000ull;
    if (t % 3 == 0) b = 1 + b % 100000;
    limbvect q, r;
    limbdivi<10>(ten(a), ten(b), q, r);
    ASSERT_EQ(q, ten(a / b)) << a << " / " << b;
    ASSERT_EQ(r, ten(a % b)) << a << " % " << b;
    ASSERT_EQ(limbmult<10>(ten(a % 1000000000), ten(b % 1000000000)), ten((a % 1000000000) * (b % 1000000000)));
  }
}

// Hacker's Delight's add-back case, in base 2^32.
TEST(Limb, AddBackStep) {
  limbvect q, r;
  limbdivi<LIMBBITS>({0, 0, 0x80000000u, 0x7fffffffu}, {1, 0, 0x80000000u}, q, r);
  EXPECT_EQ(q, (limbvect{0xfffffffeu}));
  EXPECT_EQ(r, (limbvect{2, 0xffffffffu, 0x7fffffffu}));
}

}  // namespace
