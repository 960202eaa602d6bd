#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "bytes/rand.h"

namespace {

// The binary digits of n below its leading 1, lowest first.
void digits(uint64_t n, std::vector<bool>& out) {
  for (; n > 1; n /= 2) out.push_back(n % 2);
}

// This is the only test that draws from the generator, so its registers are
// still at their starting values here.
TEST(Rand, BitsFollowTheTwoCounters) {
  *randseed() = 0;  // taken as 2, its least value
  // Bit k is a[k] ^ a[k+1] ^ c[k/2]: a and c read out the digits of 2, 3, 4,
  // ... (a counting on from the seed), and each digit of c serves twice.
  std::vector<bool> a, c;
  for (uint64_t n = 2; a.size() < 4000; ++n) digits(n, a);
  for (uint64_t n = 2; c.size() < 2000; ++n) digits(n, c);
  EXPECT_TRUE(randnext());  // 0 ^ 1 ^ 0
  EXPECT_EQ(*randseed(), 2u);
  for (size_t k = 1; k < 1000; ++k) ASSERT_EQ(randnext(), a[k] ^ a[k + 1] ^ c[k / 2]) << k;
  int32_t want = 0;
  for (size_t k = 1000; k < 1031; ++k) want |= int32_t(a[k] ^ a[k + 1] ^ c[k / 2]) << (k - 1000);
  EXPECT_EQ(randword(), want);
  for (int i = 0; i < 100; ++i) EXPECT_GE(randword(), 0);
}

TEST(Rand, BoolsAndWideWordsComeFromTheLibrary) {
  std::srand(1234);
  std::vector<bool> odd;
  for (int i = 0; i < 128; ++i) odd.push_back(std::rand() % 2 == 1);
  std::srand(1234);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(randbool(), odd[size_t(i)]) << i;
  uint64_t want = 0;
  for (int i = 64; i < 128; ++i) want = (want << 1) | odd[size_t(i)];  // the first drawn is bit 63
  EXPECT_EQ(randwide(), want);
}

TEST(Rand, BytesFromElevenTo265FromTheLibrary) {
  std::srand(99);
  std::vector<int> drawn;
  for (int i = 0; i < 2000; ++i) drawn.push_back(std::rand());
  std::srand(99);
  int64_t low = 265, high = 11;
  for (int i = 0; i < 2000; ++i) {
    int64_t b = randbyte();
    ASSERT_EQ(b, drawn[size_t(i)] % 255 + 11) << i;
    low = std::min(low, b);
    high = std::max(high, b);
  }
  EXPECT_EQ(low, 11);
  EXPECT_EQ(high, 265);
}

}  // namespace
