/*
 * Checks the character tests of the reader: bracket kinds and their mates, postfix operators, and
 * the order of directory entries.
 */
#include <gtest/gtest.h>

#include <string>

#include "reader/nchr.h"

namespace {

TEST(Nchr, BracketsNamesAndMates) {
  EXPECT_EQ(nchrname('('), "parenthesis");
  EXPECT_EQ(nchrname(')'), "parenthesis");
  EXPECT_EQ(nchrname(']'), "bracket");
  EXPECT_EQ(nchrname('{'), "wing");
  EXPECT_DEATH(nchrname('a'), "Assertion failed: nchrsane\\(u\\)");
  // The first argument must open and the second must close. A wrong kind gives false, but a wrong
  // direction is an assertion.
  EXPECT_TRUE(nchrmate('(', ')'));
  EXPECT_TRUE(nchrmate('[', ']'));
  EXPECT_TRUE(nchrmate('{', '}'));
  EXPECT_FALSE(nchrmate('(', '}'));
  EXPECT_FALSE(nchrmate('[', ')'));
  EXPECT_DEATH(nchrmate(')', ')'), "Assertion failed: liftsane\\(u\\)");
  EXPECT_DEATH(nchrmate('(', '('), "Assertion failed: fallsane\\(u\\)");
}

TEST(Nchr, PostfixOperatorCharacters) {
  for (char c : std::string("!\"$`~")) EXPECT_TRUE(nchrpost(c)) << c;
  for (char c : std::string("#%'(+a")) EXPECT_FALSE(nchrpost(c)) << c;
}

TEST(Nchr, DirectoryEntryOrder) {
  // Names ending in "/" come first, so "b/" precedes "a", and the dot names lead their group.
  // Equal names give false, which keeps the order strict as a sort needs.
  EXPECT_TRUE(nchrpath("b/", "a"));
  EXPECT_FALSE(nchrpath("a", "b/"));
  EXPECT_TRUE(nchrpath("./", "a/"));
  EXPECT_TRUE(nchrpath("../", "a/"));
  EXPECT_FALSE(nchrpath("a/", "../"));
  EXPECT_TRUE(nchrpath(".", ".."));
  EXPECT_FALSE(nchrpath("x", "."));
  EXPECT_FALSE(nchrpath("a", "a"));
  EXPECT_TRUE(nchrpath("a", "b"));
}

}  // namespace
