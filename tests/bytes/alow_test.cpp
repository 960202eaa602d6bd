/*
 * Checks the two alphabets behind names and digits, the 27 characters of alow and the 64 of base,
 * in which a character's value is its position. Values and characters are converted in both
 * directions and must agree. Names are then compared by position in alow, an order that departs
 * from ASCII after r.
 */
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "bytes/alow.h"
#include "bytes/base.h"
#include "bytes/face.h"

namespace {

TEST(Alow, LetterOrder) {
  EXPECT_EQ(std::string(alow).substr(18), "rustvwzxy");
  EXPECT_EQ(std::string(base).substr(19, 9), "rustvwzxy");
  EXPECT_EQ(std::string(base).substr(55), "RUSTVWZXY");
  // sizeof counts the terminating NUL of the array, hence the minus one.
  EXPECT_EQ(sizeof alow - 1, 27u);
  EXPECT_EQ(sizeof base - 1, 64u);
  for (int64_t u = 0; u < 27; u++) EXPECT_EQ(alowfill(alowchar(u)), u);
  EXPECT_EQ(alowindx('u'), 19);
  EXPECT_EQ(alowindx('s'), 20);
  // The fatal report goes to standard output; the death test reads standard error.
  EXPECT_DEATH((dup2(2, 1), alowfill('A')), "QUOBFAIL: alowfill\n");
  EXPECT_DEATH(alowchar(27), "Assertion failed: u<27, ");
  EXPECT_DEATH(alowchar(-1), "Assertion failed: u>=0, ");
}

TEST(Alow, NamesAndOrder) {
  EXPECT_FALSE(alowname(""));
  EXPECT_TRUE(alowname("_"));
  EXPECT_TRUE(alowname("ab_z"));
  EXPECT_FALSE(alowname("a1"));
  // 0xE1 is 'a' (0x61) with the high bit set, and it must not pass as a letter.
  EXPECT_FALSE(alowname("\xE1"));
  EXPECT_TRUE(alowtest('_') && alowtest('z'));
  EXPECT_FALSE(alowtest('A') || alowtest('`') || alowtest('{'));
  // Order follows alow positions: u is 19 and s is 20, so u sorts before s. A proper prefix sorts
  // first, and equal names are neither less nor more.
  struct { const char *a, *b; bool less, more; } cases[] = {
      {"u", "s", true, false},  {"s", "u", false, true}, {"z", "x", true, false},
      {"", "", false, false},   {"", "a", true, false},  {"ab", "a", false, true},
      {"ab", "ab", false, false}, {"_", "a", true, false}};
  for (auto c : cases) {
    EXPECT_EQ(alowless(c.a, c.b), c.less) << c.a << " " << c.b;
    EXPECT_EQ(alowmore(c.a, c.b), c.more) << c.a << " " << c.b;
  }
  EXPECT_TRUE(alowbelo('r', 'u'));
  EXPECT_TRUE(alowabov('x', 'z'));
}

TEST(Base, DigitsAndValues) {
  struct { char c; int64_t v; } cases[] = {
      {',', 0}, {'_', 1}, {'a', 2}, {'r', 19}, {'u', 20}, {'s', 21}, {'z', 25},
      {'y', 27}, {'0', 28}, {'9', 37}, {'A', 38}, {'Y', 63}};
  for (auto c : cases) {
    EXPECT_EQ(facebase(c.c), c.v) << c.c;
    EXPECT_EQ(basechar(c.v), c.c) << c.v;
  }
  int digits = 0;
  // The counter is an int because a byte would wrap after 255 and never reach 256.
  for (int b = 0; b < 256; b++)
    if (facesane(char(b))) {
      digits++;
      EXPECT_EQ(uint8_t(basechar(facebase(char(b)))), b);
    }
  EXPECT_EQ(digits, 64);
  EXPECT_TRUE(basesane(0) && basesane(63));
  EXPECT_FALSE(basesane(-1) || basesane(64));
  EXPECT_DEATH(basechar(64), "Assertion failed: basesane\\(u\\), ");
  EXPECT_DEATH(facebase('-'), "Assertion failed: facesane\\(u\\), ");
  EXPECT_DEATH(faceabrt(), "");
}

}  // namespace
