/*
 * Checks two separate parts of the reader: the bracket predicates over every byte value, and the
 * null-terminated argument arrays built from the lines of a text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "reader/argv.h"
#include "reader/fall.h"
#include "reader/lift.h"

namespace {

TEST(Lift, OpeningAndClosingBrackets) {
  for (int b = 0; b < 256; ++b) {
    char c = char(b);
    bool open = c == '(' || c == '[' || c == '{';
    bool close = c == ')' || c == ']' || c == '}';
    EXPECT_EQ(liftsane(c), open) << b;
    EXPECT_EQ(fallsane(c), close) << b;
  }
  liftmust('{');
  fallmust(']');
  EXPECT_DEATH(liftmust(')'), "Assertion failed: liftsane\\(u\\)");
  EXPECT_DEATH(fallmust('('), "Assertion failed: fallsane\\(u\\)");
}

}  // namespace

namespace {

// Takes over the array: the entries are copied out before argvfree releases it, so the caller must
// not use it again.
std::vector<std::string> argventries(char** a) {
  std::vector<std::string> out;
  for (char** p = a; *p; ++p) out.push_back(*p);
  argvfree(a);
  return out;
}

TEST(Argv, OneEntryForEachLine) {
  using lines = std::vector<std::string>;
  char** none = argvnone();
  EXPECT_EQ(none[0], nullptr);
  argvfree(none);
  // The empty text still makes one empty entry, unlike argvnone, whose array holds the terminator
  // alone.
  EXPECT_EQ(argventries(argvline("")), lines{""});
  EXPECT_EQ(argventries(argvline("a\nb")), (lines{"a", "b"}));
  EXPECT_EQ(argventries(argvline("a\n")), (lines{"a", ""}));
  EXPECT_EQ(argventries(argvline("\n\n")), (lines{"", "", ""}));
  // The explicit length keeps the zero byte in the string; it comes out as a newline inside one
  // entry instead of splitting it.
  EXPECT_EQ(argventries(argvline(std::string("a\0b", 3))), lines{"a\nb"});
}

}  // namespace
