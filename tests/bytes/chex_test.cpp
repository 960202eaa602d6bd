/*
 * Checks hex digits, which are written in upper case and read in either, and the letter code of
 * cite, which gives c the value 0 and r the value 15.
 */
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "bytes/chex.h"
#include "bytes/cite.h"

namespace {

TEST(Chex, Digits) {
  for (int64_t u = 0; u < 16; u++) {
    char c = chexchar(u);
    EXPECT_TRUE(chextest(c));
    EXPECT_EQ(chexbyte(c), u);
  }
  EXPECT_EQ(chexchar(10), 'A');
  EXPECT_EQ(chexbyte('f'), 15);
  EXPECT_TRUE(chextest('a'));
  // 0xC1 is 'A' with the high bit set.
  EXPECT_FALSE(chextest('g') || chextest('G') || chextest('\xC1'));
  EXPECT_DEATH(chexchar(16), "Assertion failed: u<16, ");
  EXPECT_DEATH(chexchar(-1), "Assertion failed: u>=0, ");
  // The fatal report goes to standard output; the death test reads standard error.
  EXPECT_DEATH((dup2(2, 1), chexbyte('g')), "QUOBFAIL: chexbyte\n");
}

TEST(Cite, OperatorSetAndCode) {
  EXPECT_EQ(sizeof song - 1, 27u);
  // Wrapping the literal in std::string keeps its closing NUL out of the loop; citelist rejects
  // NUL.
  for (char c : std::string("{,?\\\"")) EXPECT_TRUE(citelist(c)) << c;
  for (char c : std::string("([_]")) EXPECT_FALSE(citelist(c)) << c;
  EXPECT_FALSE(citelist('\0'));
  EXPECT_EQ(citevalu('c'), 0);
  EXPECT_EQ(citevalu('r'), 15);
  EXPECT_FALSE(citesane('b') || citesane('s'));
  EXPECT_DEATH(citevalu('s'), "Assertion failed: citesane\\(u\\), ");
}

}  // namespace
