#include <gtest/gtest.h>

#include <string>

#include "reader/note.h"

namespace {

TEST(Note, DefaultMeansNoError) {
  note e;
  EXPECT_EQ(e.name, "");
  EXPECT_EQ(e.posn, -1);
  EXPECT_EQ(e.type, "Empty");
  EXPECT_EQ(e.mess, "");
  EXPECT_EQ(notetext(e), "No errors.\n");
}

// The one constructor and the one predicate: every made record is an error
// whatever its parts, and only the type "Empty" is none.
TEST(Note, MadeRecordsAndTheirTest) {
  note e = notemake("f", "Arity", "Arity of function f may not exceed ten.");
  EXPECT_EQ(e.name, "f");
  EXPECT_EQ(e.posn, -1);
  EXPECT_EQ(e.type, "Arity");
  EXPECT_EQ(e.mess, "Arity of function f may not exceed ten.");
  EXPECT_FALSE(noteokay(e));
  EXPECT_EQ(notemake("", "Built", "", 12).posn, 12);
  EXPECT_TRUE(noteokay(note()));
  EXPECT_TRUE(noteokay(notemake("", "Empty", "")));
}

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

}  // namespace
