/*
 * Checks C strings held on the heap: cellmake, cellcopy and celldupl hand back memory the caller
 * must release, and a cell is sane only when it is neither null nor empty.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "bytes/cell.h"

namespace {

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
  // cellfree asserts cellsane, which is false for an empty cell, so this one has to go through
  // std::free.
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

  // The newline becomes a NUL inside the string, so the expected value needs its explicit length.
  EXPECT_EQ(cellline("a\nb"), std::string("a\0b", 3));
  EXPECT_EQ(cellline(""), "");

  EXPECT_DEATH(cellcopy(nullptr), "Assertion failed: cellsane\\(u\\)");
  EXPECT_DEATH(cellsize(""), "Assertion failed: cellsane\\(u\\)");
  EXPECT_DEATH(cellfree(nullptr), "Assertion failed: cellsane\\(u\\)");
  EXPECT_DEATH(celldupl(""), "Assertion failed: u\\[0\\]");
}

}  // namespace
