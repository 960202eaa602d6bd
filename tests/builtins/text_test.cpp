#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "builtins/text.h"
#include "values/ntgr.h"
#include "vals.h"

namespace {

class Text : public SelfOath {};

TEST_F(Text, KindsThatGiveText) {
  for (const char* t : {"p:ab", "5", "K", "(J H K)", "[ab]"}) EXPECT_TRUE(textlike(vals(t))) << t;
  for (const char* t : {"r1", "0012", "H", "Z", "(K I)", "(J H H)"}) EXPECT_FALSE(textlike(vals(t))) << t;
}

TEST_F(Text, TextsOfPostsStringsAndAddresses) {
  textcptr a = textcstr(crclmake(std::string("ab\0cd", 5)));
  EXPECT_STREQ(a.text, "ab");
  // A string appended to a string gives the text of the same string as one leaf.
  hand built = hand("[a[p]]")(hand("[b]"));
  textcptr u = textcstr(built);
  EXPECT_STREQ(u.text, "[a[p][b]]");
  EXPECT_STREQ(textcstr(hand("[a[p]b]")).text, "[a[p]b]");
  static const char c[] = "hello";
  textcptr i = textcstr(ntgrmake(int64_t(reinterpret_cast<uintptr_t>(c))));
  EXPECT_EQ(i.text, c);
}

TEST_F(Text, OtherKindsFailTheAssertion) {
  EXPECT_DEATH(textcstr(vals("r1")), "Assertion failed: m=='a'");
}

}  // namespace
