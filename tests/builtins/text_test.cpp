/*
 * Checks how values are read as text: predicates tell which values qualify, one reader hands out a
 * C string pointer, and another gives a std::string with the groups turned into bytes. The
 * predicates answer false for a value of the wrong kind while the readers abort on it, so a caller
 * has to ask first. The swap and decimal helpers work on plain C++ values and need no fixture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "builtins/text.h"
#include "terms/care.h"
#include "values/ntgr.h"
#include "vals.h"

namespace {

class Text : public SelfOath {};
using TextView = SelfOath;

TEST_F(Text, KindsThatGiveText) {
  for (const char* t : {"p:ab", "5", "K", "(J H K)", "[ab]"}) EXPECT_TRUE(textlike(vals(t))) << t;
  // 0012 is a dyadic number, not an integer, so it cannot be an address and is refused.
  for (const char* t : {"r1", "0012", "H", "Z", "(K I)", "(J H H)"}) EXPECT_FALSE(textlike(vals(t))) << t;
}

TEST_F(Text, TextsOfPostsStringsAndAddresses) {
  textcptr a = textcstr(crclmake(std::string("ab\0cd", 5)));
  // The post holds five bytes, but a C string ends at the NUL.
  EXPECT_STREQ(a.text, "ab");
  // A string appended to a string gives the text of the same string as one leaf.
  hand built = hand("[a[p]]")(hand("[b]"));
  textcptr u = textcstr(built);
  EXPECT_STREQ(u.text, "[a[p][b]]");
  EXPECT_STREQ(textcstr(hand("[a[p]b]")).text, "[a[p]b]");
  static const char c[] = "hello";
  textcptr i = textcstr(ntgrmake(int64_t(reinterpret_cast<uintptr_t>(c))));
  // This compares pointers, not characters: the integer's value comes back as the address.
  EXPECT_EQ(i.text, c);
}

TEST_F(Text, OtherKindsFailTheAssertion) {
  EXPECT_DEATH(textcstr(vals("r1")), "Assertion failed: m=='a'");
}

TEST(TextSwap, SwapsNulAndNewline) {
  // The lengths are given because a literal would otherwise end at its NUL.
  std::string s("\0a\n", 3), t("\na\0", 3);
  EXPECT_EQ(textswap(s), t);
  EXPECT_EQ(textswap(textswap(s)), s);
}

TEST(TextNumber, DecimalTextsOfMachineIntegers) {
  EXPECT_EQ(textintd(-5), "-5");
  // 2147483648 does not fit an int, so the least int is written as a difference.
  EXPECT_EQ(textintd(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(textllng(0), "0");
  EXPECT_EQ(textllng(-1), "-1");
  EXPECT_EQ(textllng(INT64_MAX), "9223372036854775807");
  EXPECT_EQ(textllng(INT64_MIN), "-9223372036854775808");
}

TEST_F(TextView, TextsOfPostsIntegersAndStrings) {
  hand post(std::string("(b)a\0c", 6));
  EXPECT_TRUE(textgood(post));
  EXPECT_EQ(textunes(post), std::string("a\0c", 3));
  static const char cstr[] = "hello";
  hand address(std::to_string(reinterpret_cast<uintptr_t>(cstr)));
  EXPECT_TRUE(textgood(address));
  EXPECT_EQ(textunes(address), "hello");
  // The groups [p], [q] and [r] stand for newline and the two brackets, so this reads as a,
  // newline, b, [ and ].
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
  for (const char* bad : {"[a[x]]", "[[pp]]", "[[]]", "[[a[p]]]"}) EXPECT_FALSE(textgood(hand(bad))) << bad;
  EXPECT_FALSE(textgood(hand(std::string(" \0\0\0\0\0\0\0\0", 9))));
  EXPECT_FALSE(textgood(selftree("(K K)")));
  EXPECT_FALSE(textgood(hand("00")));
  // A string passes the kind check and fails at its group [x]; the leaf on the next line fails the
  // kind check itself.
  EXPECT_DEATH(textunes(hand("[a[x]]")), "Assertion failed: 0,");
  EXPECT_DEATH(textunes(hand("plus")), "Assertion failed: m=='u'");
}

}  // namespace
