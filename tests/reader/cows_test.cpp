/*
 * Pins the rule text that cowsrule returns: its length, the absence of newlines and the order of
 * its definitions. cowsentries cuts the text into pieces, and the test compares the start of each
 * piece with two key strings, then a few pieces whole.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "reader/cows.h"

namespace {

// The entries of the table: the pieces between commas that stand outside
// parentheses (the commas of "c(d,e)" and "a(d,c)" belong to call lists).
std::vector<std::string> cowsentries(const std::string& text) {
  std::vector<std::string> pieces;
  int depth = 0;
  for (char c : text) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    // A comma opens a piece rather than closing one, so the text has to start with a comma: ",A,B"
    // gives two pieces, not three.
    if (c == ',' && depth == 0) {
      pieces.emplace_back();
    } else {
      EXPECT_FALSE(pieces.empty()) << "text before the first comma";
      if (!pieces.empty()) pieces.back() += c;
    }
  }
  return pieces;
}

TEST(Cows, TextIsTheFiftyEntriesInOrder) {
  const std::string text = cowsrule();
  EXPECT_EQ(std::strlen(cowsrule()), 551u);
  EXPECT_EQ(text.size(), 551u);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  std::vector<std::string> entries = cowsentries(text);
  ASSERT_EQ(entries.size(), 50u);

  // The order is not quite alphabetical: U stands before S, and Z before X, so X is entry 24. The
  // marks follow the 26 letters, which puts + (mark 5) at entry 31.
  const std::string letters = "ABCDEFGHIJKLMNOPQRUSTVWZXY";
  const std::string marks = "\\{&|!+-*/%^<>=#$~@.;?:'\"";
  for (size_t i = 0; i < letters.size(); ++i) {
    EXPECT_EQ(entries[i].substr(0, 2), std::string(1, letters[i]) + "\\") << i;
  }
  for (size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(entries[26 + i].substr(0, 4), "[" + std::string(1, marks[i]) + "]\\") << i;
  }
  EXPECT_EQ(entries[4], "E\\a\\b\\c\\d\\e\\a b c(d,e)");
  EXPECT_EQ(entries[6], "G\\a\\VZ BW(BC)DDV(V XJ)");
  EXPECT_EQ(entries[24], "X\\a\\b\\c\\d\\Vb a(d,c)");
  EXPECT_EQ(entries[26], "[\\]\\a\\b\\c\\ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(entries[31], "[+]\\plus");
  EXPECT_EQ(entries[49], "[\"]\\I");
}

}  // namespace
