#include <gtest/gtest.h>

#include <cstdint>

#include "terms/nest.h"

namespace {

TEST(Nest, PairingAndRoots) {
  struct row {
    uint64_t p, first, second;
  };
  const row rows[] = {{1, 0, 0}, {2, 0, 1}, {3, 1, 0}, {164, 12, 9}, {676, 25, 25}};
  for (const row& r : rows) {
    EXPECT_EQ(nestfrst(r.p), r.first) << r.p;
    EXPECT_EQ(nestscnd(r.p), r.second) << r.p;
    EXPECT_EQ(nestpair(r.first, r.second), r.p) << r.p;
  }
  for (uint64_t p = 1; p < 2000; ++p) EXPECT_EQ(nestpair(nestfrst(p), nestscnd(p)), p) << p;
  EXPECT_EQ(nestroot(0), 0u);
  EXPECT_EQ(nestroot(3), 1u);
  EXPECT_EQ(nestroot(4), 2u);
  EXPECT_EQ(nestroot(675), 25u);
  EXPECT_EQ(nestroot(UINT64_MAX), 4294967295u);
  EXPECT_EQ(nestroot(uint64_t(4294967295u) * 4294967295u), 4294967295u);
  EXPECT_EQ(nestroot(uint64_t(4294967295u) * 4294967295u - 1), 4294967294u);
}

TEST(Nest, TreeTexts) {
  struct row {
    uint64_t p;
    const char* text;
  };
  const row rows[] = {
      {0, "[]"},           {1, "[[]]"},           {2, "[[][]]"},    {3, "[[[]]]"},
      {4, "[[[]][]]"},     {5, "[[][][]]"},       {6, "[[[][]]]"},  {10, "[[][[]]]"},
      {145, "[[][[]][[]]]"}, {400, "[[[[]][[]][]][[]][[]][]]"},
      {676, "[[[[[]][]][[]][]][[[]][]][[]][]]"},
  };
  for (const row& r : rows) EXPECT_EQ(nestcode(r.p), r.text) << r.p;
  EXPECT_DEATH(nestcode(677), "Assertion failed: p<677");
}

}  // namespace
