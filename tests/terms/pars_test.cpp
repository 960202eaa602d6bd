#include <gtest/gtest.h>

#include <string>

#include "terms/nchr.h"
#include "terms/pars.h"

namespace {

TEST(Nchr, BracketsNamesAndMates) {
  EXPECT_EQ(nchrname('('), "parenthesis");
  EXPECT_EQ(nchrname(')'), "parenthesis");
  EXPECT_EQ(nchrname(']'), "bracket");
  EXPECT_EQ(nchrname('{'), "wing");
  EXPECT_DEATH(nchrname('a'), "Assertion failed: nchrsane\\(u\\)");
  EXPECT_TRUE(nchrmate('(', ')'));
  EXPECT_TRUE(nchrmate('[', ']'));
  EXPECT_TRUE(nchrmate('{', '}'));
  EXPECT_FALSE(nchrmate('(', '}'));
  EXPECT_FALSE(nchrmate('[', ')'));
  EXPECT_DEATH(nchrmate(')', ')'), "Assertion failed: liftsane\\(u\\)");
  EXPECT_DEATH(nchrmate('(', '('), "Assertion failed: fallsane\\(u\\)");
}

TEST(Pars, FindsTheMate) {
  struct row {
    std::string hero;
    int64_t init, mate;
  };
  const row rows[] = {
      {"g(a[)]b)", 1, 7}, {"g(a[)]b)", 7, 1}, {"g(a[)]b)", 3, 5}, {"g(a[)]b)", 5, 3},
      {"g(a[)]b)", 0, 0}, {"({)}", 0, 3},     {"({)}", 1, 2},     {"({)}", 3, 0},
      {"(}", 0, 1},       {"[(]", 0, 2},      {"[[a]b]", 0, 5},   {"[[a]b]", 1, 3},
      {"[[a]b]", 5, 0},   {"x", 0, 0},        {"(a[b](c)[]d)", 0, 11}, {"(a[b](c)[]d)", 11, 0},
  };
  for (const row& r : rows) EXPECT_EQ(parsmate(r.hero, r.init), r.mate) << r.hero << " " << r.init;
}

// Callers include builtins that see program data: a bad text must end in an
// assertion, never a read outside the text or an endless scan.
TEST(Pars, FailsOnBadTextAndPositions) {
  EXPECT_DEATH(parsmate("ab", 2), "Assertion failed: init<hero.size\\(\\)");
  EXPECT_DEATH(parsmate("", 0), "Assertion failed: init<hero.size\\(\\)");
  EXPECT_DEATH(parsmate("ab", -1), "Assertion failed: init>=0");
  EXPECT_DEATH(parsmate("(a", 0), "Assertion failed: i<hero.size\\(\\)");
  EXPECT_DEATH(parsmate("a)", 1), "Assertion failed: i>=0");
  EXPECT_DEATH(parsmate("[ab", 0), "Assertion failed: i<hero.size\\(\\)");
  EXPECT_DEATH(parsmate("(a[b", 0), "Assertion failed: i<hero.size\\(\\)");
  // Starts inside a literal: the scan would meet the literal's far end and
  // come back into it again and again.
  EXPECT_DEATH(parsmate("[(]x)", 1), "Assertion failed: liftsane\\(d\\)==\\(step>0\\)");
  EXPECT_DEATH(parsmate("(x[)]", 3), "Assertion failed: liftsane\\(d\\)==\\(step>0\\)");
}

}  // namespace
