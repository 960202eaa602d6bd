/*
 * Checks that swapping newlines with NULs undoes itself, and that pairs compare by text first and
 * by number when the texts are equal.
 */
#include <gtest/gtest.h>

#include <string>

#include "bytes/line.h"
#include "bytes/pair.h"

namespace {

TEST(Pair, LineNulsAndPairs) {
  // The explicit length keeps the text after the embedded NUL.
  std::string s("a\0b\nc", 5);
  EXPECT_EQ(linenuls(s), std::string("a\nb\0c", 5));
  EXPECT_EQ(linenuls(linenuls(s)), s);
  EXPECT_TRUE(pairless(pairmake("ab", 5), pairmake("b", 0)));
  EXPECT_TRUE(pairless(pairmake("ab", 1), pairmake("ab", 2)));
  EXPECT_TRUE(pairmore(pairmake("b", 0), pairmake("ab", 5)));
  EXPECT_FALSE(pairnega(pairmake("x", -1)));
  EXPECT_TRUE(pairsame(pairmake("x", 1), pairmake("x", 1)));
}

}  // namespace
