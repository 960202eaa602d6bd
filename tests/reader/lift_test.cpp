#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "reader/argv.h"
#include "reader/cell.h"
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

TEST(Cell, MakeTestAndRead) {
  EXPECT_FALSE(cellsane(nullptr));
  EXPECT_FALSE(cellsane(""));
  EXPECT_TRUE(cellsane("x"));

  char* u = cellmake("ab\xff");
  ASSERT_TRUE(cellsane(u));
  EXPECT_EQ(cellstrg(u), "ab\xff");
  std::free(u);

  char* e = cellmake("");
  EXPECT_FALSE(cellsane(e));
  std::free(e);

  EXPECT_DEATH(cellmake(std::string("a\0b", 3)), "Assertion failed: u\\[i\\]");
  EXPECT_DEATH(cellstrg(""), "Assertion failed: cellsane\\(u\\)");
}

TEST(Cell, CopySizeFreeAndLines) {
  char* u = cellmake("ab\n");
  char* c = cellcopy(u);
  EXPECT_NE(c, u);
  EXPECT_EQ(cellstrg(c), "ab\n");
  EXPECT_EQ(cellsize(c), 3u);
  char* d = celldupl(u);
  EXPECT_EQ(cellstrg(d), "ab\n");
  cellfree(d);
  cellfree(c);
  cellfree(u);

  EXPECT_EQ(cellline("a\nb"), std::string("a\0b", 3));
  EXPECT_EQ(cellline(""), "");

  EXPECT_DEATH(cellcopy(nullptr), "Assertion failed: cellsane\\(u\\)");
  EXPECT_DEATH(cellsize(""), "Assertion failed: cellsane\\(u\\)");
  EXPECT_DEATH(cellfree(nullptr), "Assertion failed: cellsane\\(u\\)");
  EXPECT_DEATH(celldupl(""), "Assertion failed: u\\[0\\]");
}

}  // namespace

namespace {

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
  EXPECT_EQ(argventries(argvline("")), lines{""});
  EXPECT_EQ(argventries(argvline("a\nb")), (lines{"a", "b"}));
  EXPECT_EQ(argventries(argvline("a\n")), (lines{"a", ""}));
  EXPECT_EQ(argventries(argvline("\n\n")), (lines{"", "", ""}));
  EXPECT_EQ(argventries(argvline(std::string("a\0b", 3))), lines{"a\nb"});
}

}  // namespace
