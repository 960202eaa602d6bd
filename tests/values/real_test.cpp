/*
 * Pins how doubles are stored as leaves, printed, unfolded into bit trees and edited field by
 * field. Where the exact pattern matters the checks compare 64-bit words, because comparing
 * doubles would miss the sign of zero and would fail for a not-a-number even when its bits are
 * right. dubl makes the double under test from such a word.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "terms/hand.h"
#include "values/real.h"
#include "values/true.h"
#include "bytes/word.h"

namespace {

double dubl(uint64_t w) {
  double x;
  // Copying the bytes keeps the pattern; a cast would convert the integer to a double of about the
  // same value.
  std::memcpy(&x, &w, sizeof x);
  return x;
}

// Patterns that must survive every trip bit for bit: zeros, subnormals, the
// extremes, infinities and not-a-numbers with several payloads and signs.
const uint64_t kPatterns[] = {
    0x0000000000000000, 0x8000000000000000, 0x3FF0000000000000, 0xBFE0000000000000, 0x0000000000000001,
    0x800FFFFFFFFFFFFF, 0x7FEFFFFFFFFFFFFF, 0x7FF0000000000000, 0xFFF0000000000000, 0x7FF8000000000000,
    0x7FF9000000000000, 0x7FF0000000000001, 0xFFF4000000000123, 0x7FFFFFFFFFFFFFFF, 0x0100000000000000,
};

TEST(Real, LeafIsBlankAndLittleEndianBytes) {
  hand one = realleaf(1.0);
  // The length 9 must be given because the bytes hold NULs. After the blank comes
  // 0x3FF0000000000000, lowest byte first.
  EXPECT_EQ(one.nodetext(), std::string("\x20\0\0\0\0\0\0\xF0\x3F", 9));
  for (uint64_t w : kPatterns) {
    hand p = realleaf(dubl(w));
    ASSERT_TRUE(truesane(p));
    EXPECT_EQ(p.nodetext().size(), 9u);
    EXPECT_EQ(trueword(p), w) << std::hex << w;
    EXPECT_EQ(realword(truedubl(p)), w) << std::hex << w;
    EXPECT_EQ(realbyte(dubl(w)), p.nodetext().substr(1));
  }
  EXPECT_EQ(trueword(truenann()), 0x7FF9000000000000u);
  EXPECT_EQ(trueword(truezero()), 0u);
  EXPECT_EQ(truemake(2.5).nodetext(), realleaf(2.5).nodetext());
}

TEST(Real, KindTestLooksAtTheFirstByteOnly) {
  EXPECT_TRUE(truesane(hand(" ")));
  EXPECT_FALSE(truesane(hand("K")));
  EXPECT_FALSE(truesane(hand("K")(hand(" "))));
  EXPECT_DEATH(truedubl(hand("(a)xy")), "truesane\\(p\\)");
  EXPECT_DEATH(truebool(hand("0")), "truesane\\(p\\)");
}

TEST(Real, TextIsPercentEInBrackets) {
  struct Case {
    double x;
    const char* text;
  } cases[] = {
      {1.0, "[1.000000e+00]"},
      {-0.5, "[-5.000000e-01]"},
      {0.0, "[0.000000e+00]"},
      {-0.0, "[-0.000000e+00]"},
      {1e300, "[1.000000e+300]"},
      {std::numeric_limits<double>::infinity(), "[inf]"},
      {dubl(0x7FF9000000000000), "[nan]"},
  };
  for (auto& c : cases) {
    hand t = truetext(realleaf(c.x));
    EXPECT_EQ(t.nodetext(), c.text);
  }
}

// The leaves of a real's tree from left to right, checking on the way that it
// is a complete tree of ((V l) r) pairs six levels deep.
std::string leaves(const hand& p, int depth) {
  if (depth == 0) {
    EXPECT_TRUE(p.u());
    return p.s();
  }
  EXPECT_TRUE(p.p() && p.q().p() && p.q().q().u());
  EXPECT_STREQ(p.q().q().s(), "V");
  // The left half comes first, so character i of the full result is bit i of the word.
  return leaves(p.q().r(), depth - 1) + leaves(p.r(), depth - 1);
}

TEST(Real, TreeOfBitsLowestFirst) {
  EXPECT_EQ(leaves(truebool(realleaf(0.0)), 6), std::string(64, 'H'));
  EXPECT_EQ(leaves(truebool(realleaf(-0.0)), 6), std::string(63, 'H') + "K");
  // 1.0 has the exponent field 1023, ten ones in bits 52 to 61; bit 62 and the sign stay H.
  EXPECT_EQ(leaves(truebool(realleaf(1.0)), 6), std::string(52, 'H') + std::string(10, 'K') + "HH");
  EXPECT_EQ(leaves(truebool(truenann()), 6), std::string(48, 'H') + "KHHKKKKKKKKKKKKH");
  // The leaves are made once per call and shared.
  hand t = truebool(realleaf(0.0));
  hand a = t, b = t;
  // a goes left and b goes right at each level, so they end at the leaves of bits 0 and 63.
  for (int i = 0; i < 6; ++i) a = a.q().r(), b = b.r();
  EXPECT_EQ(a, b);
}

TEST(Real, BitFieldsAndRank) {
  EXPECT_EQ(realexpo(1.0), 1023);
  EXPECT_EQ(realexpo(-0.0), 0);
  EXPECT_TRUE(realmant(0, dubl(1)));
  EXPECT_FALSE(realmant(51, 1.0));
  EXPECT_FALSE(realgetb(64, dubl(~uint64_t(0))));
  EXPECT_TRUE(realgetb(63, -1.0));
  EXPECT_EQ(realword(realsete(0, 1.0)), 0u);
  EXPECT_EQ(realsete(2047, 1.0), std::numeric_limits<double>::infinity());
  // 3.0 is 1.5 * 2^1 with exponent field 1024; setting 1025 keeps the 1.5 and gives 1.5 * 4 = 6.
  EXPECT_EQ(realsete(1025, 3.0), 6.0);
  // A negative index counts from the top: -1 is bit 63, the sign.
  EXPECT_EQ(realsetw(-1, true, 1.0), -1.0);
  EXPECT_EQ(realsetw(63, false, -2.0), 2.0);
  EXPECT_EQ(realword(realsetb(0, true, 0.0)), 1u);
  EXPECT_EQ(realword(realsetx(10, true, 0.0)), 0x4000000000000000u);
  EXPECT_EQ(realfrac(dubl(0xFFFFFFFFFFFFFFFF)), (uint64_t(1) << 52) - 1);
  EXPECT_TRUE(realnega(-0.0));
  EXPECT_FALSE(realnega(0.0));

  // The rank is the power of two of the highest set bit, sign ignored. For a subnormal it comes
  // from the fraction: bit 51 weighs 2^-1023 and bit 0 weighs 2^-1074.
  struct Case {
    double x;
    int64_t rank;
  } ranks[] = {{1.0, 0}, {0.75, -1}, {3.0, 1}, {-3.0, 1}, {dubl(1), -1074}, {dubl(0x000FFFFFFFFFFFFF), -1023},
               {std::numeric_limits<double>::max(), 1023}, {std::numeric_limits<double>::min(), -1022}};
  for (auto& c : ranks) EXPECT_EQ(realrank(c.x), c.rank) << c.x;
}

TEST(Real, Classes) {
  struct Case {
    uint64_t w;
    // Minus zero is wild, like the infinities and not-a-numbers, and it is neither null nor some.
    // The other wild values do count as some, so realsome alone does not show that a value is
    // finite.
    bool posi, wild, null, some;
  } cases[] = {
      {0x0000000000000000, true, false, true, false},  {0x8000000000000000, false, true, false, false},
      {0x3FF0000000000000, true, false, false, true},  {0x800FFFFFFFFFFFFF, false, false, false, true},
      {0x7FF0000000000000, true, true, false, true},   {0xFFF8000000000000, false, true, false, true},
      {0x7FF9000000000000, true, true, false, true},
  };
  for (auto& c : cases) {
    double x = dubl(c.w);
    EXPECT_EQ(realposi(x), c.posi) << std::hex << c.w;
    EXPECT_EQ(realwild(x), c.wild) << std::hex << c.w;
    EXPECT_EQ(realsane(x), !c.wild) << std::hex << c.w;
    EXPECT_EQ(realnull(x), c.null) << std::hex << c.w;
    EXPECT_EQ(realsome(x), c.some) << std::hex << c.w;
  }
}

TEST(Real, BrokenPreconditions) {
  EXPECT_DEATH(realmant(-1, 1.0), "q>=0");
  EXPECT_DEATH(realmant(52, 1.0), "q<52");
  EXPECT_DEATH(realsete(-1, 1.0), "q>=0");
  EXPECT_DEATH(realsete(2048, 1.0), "q<2048");
  EXPECT_DEATH(realsetw(-65, true, 1.0), "a>=0");
  EXPECT_DEATH(realsetw(64, true, 1.0), "a<64");
  EXPECT_DEATH(realsetb(64, true, 1.0), "a<64");
  EXPECT_DEATH(realsetx(12, true, 1.0), "a<64");
  // realsane is checked first: minus zero and a not-a-number stop there, while plus zero passes it
  // and stops at realsome.
  EXPECT_DEATH(realrank(-0.0), "realsane\\(p\\)");
  EXPECT_DEATH(realrank(std::nan("")), "realsane\\(p\\)");
  EXPECT_DEATH(realrank(0.0), "realsome\\(p\\)");
}

TEST(Real, TestPatternAndItsDump) {
  double x = realtest();
  // The set bits are 0, 3, 7, 12, 18, 25, 33, 42, 52 and 63. The gaps grow by one from 3 to 11, so
  // a shifted or reversed field changes the picture.
  EXPECT_EQ(realword(x), 0x8010040202041089u);
  EXPECT_EQ(x, -2.2272510428984316e-308);
  std::string bits = realbits(x);
  // Lowest bit first: 52 fraction bits, 11 exponent bits, then the sign.
  EXPECT_EQ(bits, "1001000100001000001000000100000001000000001000000000 10000000000 1");
  EXPECT_EQ(realtext(x), "-2.227251e-308");
  testing::internal::CaptureStdout();
  realdump();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            bits + "\n" + realbits(x * 2) + "\n" + realbits(x * 3) + "\n");
}

}  // namespace
