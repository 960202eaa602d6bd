/*
 * Checks the readers that turn a tree of 64 boolean leaves back into bytes and doubles. ress
 * builds the tree of one byte and rest joins eight of them, lowest first, so a word is a tree six
 * levels deep with bit 0 leftmost. Trees made by truebool must read back as well, which ties both
 * directions together, and wrong heads, leaves or depths must fail the shape test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "terms/hand.h"
#include "values/real.h"
#include "values/ress.h"
#include "values/rest.h"
#include "values/true.h"

namespace {

hand J("J"), V("V"), I("I"), H("H"), K("K");

// Three levels of pairs with head g over eight parts, the leftmost first.
hand tree(hand g, const hand (&b)[8]) {
  return g(g(g(b[0], b[1]), g(b[2], b[3])), g(g(b[4], b[5]), g(b[6], b[7])));
}

// g and one can be replaced to get a tree of the right depth with wrong heads, or with wrong
// leaves for the set bits; zero bits stay H.
hand ress(int byte, hand g = V, hand one = K) {
  hand b[8];
  for (int i = 0; i < 8; ++i) b[i] = (byte >> i) & 1 ? one : H;
  return tree(g, b);
}

hand rest(uint64_t w) {
  hand r[8];
  for (int i = 0; i < 8; ++i) r[i] = ress(int((w >> (8 * i)) & 0xFF));
  return tree(V, r);
}

double dubl(uint64_t w) {
  double x;
  std::memcpy(&x, &w, sizeof x);
  return x;
}

TEST(Rest, TreeOfEveryRealReadsBackBitForBit) {
  const uint64_t patterns[] = {
      0x0000000000000000, 0x8000000000000000, 0x0000000000000001, 0x800FFFFFFFFFFFFF, 0x0008000000000000,
      0x3FF0000000000000, 0xC00921FB54442D18, 0x7FEFFFFFFFFFFFFF, 0x7FF0000000000000, 0xFFF0000000000000,
      0x7FF8000000000000, 0x7FF9000000000000, 0x7FF0000000000001, 0xFFF7FFFFFFFFFFFF, 0x7FFDEADBEEF01234,
  };
  for (uint64_t w : patterns) {
    hand t = truebool(realleaf(dubl(w)));
    ASSERT_TRUE(restsane(t)) << std::hex << w;
    EXPECT_EQ(restword(t), w) << std::hex << w;
    // Words are compared because a not-a-number does not equal itself as a double.
    EXPECT_EQ(realword(restdubl(t)), w) << std::hex << w;
    std::string b = restbyts(t);
    EXPECT_EQ(b, realleaf(dubl(w)).nodetext().substr(1));
  }
}

TEST(Rest, EdgeWords) {
  EXPECT_EQ(realword(restdubl(rest(0))), 0u);
  EXPECT_EQ(realword(restdubl(rest(uint64_t(1) << 63))), uint64_t(1) << 63);  // -0.0
  EXPECT_EQ(restdubl(rest(1)), dubl(1));  // the smallest subnormal
  EXPECT_GT(restdubl(rest(1)), 0.0);
}

TEST(Ress, ReadsBooleansLowestFirst) {
  EXPECT_EQ(ressbyte(ress(1)), 1);
  EXPECT_EQ(ressbyte(ress(128)), 128);
  EXPECT_EQ(ressbyte(ress(255)), 255);
  EXPECT_EQ(ressbyte(ress(0xA5)), 0xA5);
  EXPECT_EQ(resschar(ress(0)), std::string(1, '\0'));
}

TEST(Rest, WrongShapesFail) {
  hand withj = ress(1, J);
  hand withi = ress(1, V, I);
  EXPECT_TRUE(resssane(ress(1)));
  EXPECT_FALSE(resssane(withj));
  EXPECT_FALSE(resssane(withi));
  EXPECT_FALSE(resssane(K));
  EXPECT_FALSE(restsane(ress(1)));  // a byte alone is not a word
  hand r[8];
  for (auto& x : r) x = ress(7);
  EXPECT_TRUE(restsane(tree(V, r)));
  // One bad byte tree among eight must be enough to fail the word.
  r[5] = withj;
  EXPECT_FALSE(restsane(tree(V, r)));
  r[5] = V(V(V(K, H), K), V(V(H, H), V(H, H)));  // a leaf where a pair should be
  EXPECT_FALSE(restsane(tree(V, r)));
  // This byte is made good again, so only the J heads of the upper three levels can cause the next
  // failure.
  r[5] = ress(7);
  EXPECT_FALSE(restsane(tree(J, r)));
  EXPECT_DEATH(ressbyte(withi), "resssane\\(a\\)");
  EXPECT_DEATH(restmust(ress(1)), "restsane\\(a\\)");
  restmust(rest(5));
}

}  // namespace
