/*
 * Checks bit leaves and the reading of text from several term forms: a post with its size in round
 * brackets, the decimal address of a C string, and a bracketed string in which [p], [q] and [r]
 * stand for a newline and the two square brackets. textgood tells which terms textunes can read;
 * the last test shows textunes stopping on terms of other forms.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "terms/care.h"
#include "terms/hand.h"
#include "terms/selftree.h"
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
  // hilobitv does not insist on a bit leaf: K fails hilosane and yet counts as 0.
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
  // Written as a difference because 2147483648 does not fit a 32-bit int.
  EXPECT_EQ(textintd(-2147483647 - 1), "-2147483648");
}

}  // namespace

namespace {

using TextView = SelfOath;

TEST_F(TextView, TextsOfPostsIntegersAndStrings) {
  hand post(std::string("(b)a\0c", 6));
  EXPECT_TRUE(textgood(post));
  EXPECT_EQ(textunes(post), std::string("a\0c", 3));
  // The leaf holds only the address, so the array has to stay alive until textunes reads it.
  static const char cstr[] = "hello";
  hand address(std::to_string(reinterpret_cast<uintptr_t>(cstr)));
  EXPECT_TRUE(textgood(address));
  EXPECT_EQ(textunes(address), "hello");
  hand groups("[a[p]b[q][r]]");
  EXPECT_TRUE(textgood(groups));
  EXPECT_EQ(textunes(groups), "a\nb[]");
  // An appended character comes as the leaf of its bracket name.
  hand joined = selfpair(hand("[a[p]]"), hand(caremapc().find("b")->second));
  EXPECT_TRUE(textgood(joined));
  EXPECT_EQ(textunes(joined), "a\nb");
  EXPECT_FALSE(textgood(selfpair(hand("[a]"), hand("[b]"))));  // a group
  EXPECT_EQ(textunes(hand("[]")), "");
}

TEST_F(TextView, OnlyCharactersAndTheThreeGroups) {
  // In order: an unknown letter, two letters, an empty group and a nested group.
  for (const char* bad : {"[a[x]]", "[[pp]]", "[[]]", "[[a[p]]]"}) EXPECT_FALSE(textgood(hand(bad))) << bad;
  EXPECT_FALSE(textgood(hand(std::string(" \0\0\0\0\0\0\0\0", 9))));
  EXPECT_FALSE(textgood(selftree("(K K)")));
  EXPECT_FALSE(textgood(hand("00")));
  EXPECT_DEATH(textunes(hand("[a[x]]")), "Assertion failed: 0,");
  EXPECT_DEATH(textunes(hand("plus")), "Assertion failed: m=='u'");
}

}  // namespace
