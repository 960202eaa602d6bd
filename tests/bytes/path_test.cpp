/*
 * Checks two conversions between paths and their component-reversed forms, first by fixed rows and
 * then by round trips in both directions.
 */
#include <gtest/gtest.h>

#include <string>

#include "bytes/path.h"

namespace {

TEST(Path, AbsoluteToReversed) {
  // The leading slash is dropped and empty components keep their place: "/ab//c/" holds ab, empty,
  // c, empty, which reversed and joined give "/c//ab". A lone "." passes through without a slash.
  struct { const char* path; const char* reversed; } rows[] = {
      {".", "."},     {"/", ""},          {"//", "/"},          {"/a", "a"},
      {"/a/.", "./a"}, {"/a/b/c", "c/b/a"}, {"/ab//c/", "/c//ab"}};
  for (auto r : rows) EXPECT_EQ(pathabsr(r.path), r.reversed) << r.path;
  EXPECT_DEATH(pathabsr(""), "Assertion failed: u.size\\(\\), ");
  EXPECT_DEATH(pathabsr("a/b"), "Assertion failed: u\\[0\\]=='/', ");
}

TEST(Path, RelativeToReversed) {
  // Here a slash is put in front of the reversed components, so "a/" becomes "//a".
  struct { const char* path; const char* reversed; } rows[] = {
      {".", "."},     {"", "/"},           {"a/", "//a"}, {"a", "/a"},
      {"a/.", "./a"}, {"a/b/c", "/c/b/a"}, {"./a", "/a/."}};
  for (auto r : rows) EXPECT_EQ(pathrelr(r.path), r.reversed) << r.path;
}

// The two undo each other, and a path of many components takes no stack.
TEST(Path, EachUndoesTheOther) {
  for (std::string u : {"a/b/c", "a", "", "a//b/", "./x/y"}) EXPECT_EQ(pathabsr(pathrelr(u)), u) << u;
  for (std::string u : {"/a/b/c", "/", "//", "/x/./y"}) EXPECT_EQ(pathrelr(pathabsr(u)), u) << u;
  std::string deep;
  for (int i = 0; i < 200000; i++) deep += "/d";
  EXPECT_EQ(pathrelr(pathabsr(deep)), deep);
}

}  // namespace
