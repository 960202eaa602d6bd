/*
 * Compares the whole report that notetext builds from a note, and the shortened text that progclip
 * returns, with exact expected strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/note.h"
#include "engine/prog.h"

namespace {

TEST(Note, DefaultMeansNoError) {
  note e;
  EXPECT_EQ(e.name, "");
  EXPECT_EQ(e.posn, -1);
  EXPECT_EQ(e.type, "Empty");
  EXPECT_EQ(e.mess, "");
  EXPECT_EQ(notetext(e), "No errors.\n");
}

// The Name line appears only when the name is not empty, and the position 7 of the first row is
// not printed. An empty message still leaves its own blank line before the closing mark.
TEST(Note, ReportText) {
  struct row {
    note e;
    std::string text;
  } rows[] = {
      {{"", 7, "Built", "Built in function [\\] cannot be re-defined."},
       "Error.\n Type: Built\nBuilt in function [\\] cannot be re-defined.\n\\/\n"},
      {{"loop", -1, "Cycle", "Cycle detected on function [loop]."},
       "Error.\n Type: Cycle\n Name: loop\nCycle detected on function [loop].\n\\/\n"},
      {{"x", -1, "Range", "Instead:\n[x]"}, "Error.\n Type: Range\n Name: x\nInstead:\n[x]\n\\/\n"},
      {{"", -1, "Funky", ""}, "Error.\n Type: Funky\n\n\\/\n"},
      // Bytes of names and messages go through as they are.
      {{std::string("a\0\xa0", 3), -1, "Alive", "\x1b"},
       std::string("Error.\n Type: Alive\n Name: a\0\xa0\n\x1b\n\\/\n", 36)},
  };
  for (const row& r : rows) EXPECT_EQ(notetext(r.e), r.text) << r.e.type;
}

TEST(Note, ClipKeepsFiftySixBytes) {
  const std::string long57(57, 'q');
  std::string thousand;
  for (int i = 0; i < 1000; ++i) thousand += char('a' + i % 26);
  EXPECT_EQ(progclip(""), "");
  EXPECT_EQ(progclip(std::string(56, 'q')), std::string(56, 'q'));
  // The dots count towards the limit: 57 bytes become 53 plus 3, which is 56.
  EXPECT_EQ(progclip(long57), std::string(53, 'q') + "...");
  // Once a text is too long, bytes past the 57th do not change the result.
  EXPECT_EQ(progclip(thousand), progclip(thousand.substr(0, 57)));
  EXPECT_EQ(progclip(thousand).size(), 56u);
}

}  // namespace
