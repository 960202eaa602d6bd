/*
 * Checks the map between bytes and their bracket names, and the list operations built on it. One
 * map holds both directions, byte to name and name to byte. careback takes the last element of a
 * bracketed list as a name or a group, caredrop gives the list without it, and careputc appends it
 * again, turning a name back into its byte.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "terms/care.h"
#include "terms/nest.h"

namespace {

std::string byte(int b) { return std::string(1, char(b)); }
// The byte must have a name: newline and the square brackets have none, and for them find gives no
// entry to read.
std::string nameof(int b) { return caremapc().find(byte(b))->second; }

TEST(Care, TablesDecodeToAPermutation) {
  std::set<std::string> bytes;
  const cardmap& card = caremapc();
  EXPECT_EQ(std::string(caretabc()).size(), 256u);
  EXPECT_EQ(std::string(caretabd()).size(), 256u);
  // 256 bytes less the three without a name are 253, and each gives two entries, 506 in all.
  EXPECT_EQ(card.size(), 506u);
  for (const char* none : {"\n", "[", "]"}) EXPECT_EQ(card.find(none), card.end());
  std::set<std::string> names;
  for (int b = 0; b < 256; ++b) {
    if (b == '\n' || b == '[' || b == ']') continue;
    auto it = card.find(byte(b));
    ASSERT_NE(it, card.end()) << b;
    const std::string& name = it->second;
    // With at least 12 characters a name can't clash with a key of one byte.
    EXPECT_GE(name.size(), 12u) << b;
    EXPECT_LE(name.size(), 24u) << b;
    EXPECT_EQ(name.find_first_not_of("[]"), std::string::npos) << b;
    auto back = card.find(name);
    ASSERT_NE(back, card.end()) << b;
    EXPECT_EQ(back->second, byte(b));
    names.insert(name);
  }
  // As many names as bytes means that no two bytes share one.
  EXPECT_EQ(names.size(), 253u);
  EXPECT_EQ(&caremapc(), &card);
  EXPECT_EQ(caremapc().size(), 506u);
}

// The code of a name is the position of the byte plus 145: 'u' at position 72 has nestcode(217).
TEST(Care, WorkedNames) {
  EXPECT_EQ(nameof(0), "[[[[]][[]]][[][]][][]]");
  EXPECT_EQ(nameof(' '), "[[][[][]][[]]]");
  EXPECT_EQ(nameof('a'), "[[[]][[][]][[]]]");
  EXPECT_EQ(nameof('0'), "[[[[][]][[]]][[][]][[]]]");
  EXPECT_EQ(nameof('A'), "[[[[[]]][][]][[]][]]");
  EXPECT_EQ(nameof(255), "[[[[]][[]][]][[[]]]]");
  // Positions 28-35 and the letters run in alow order: u before s, z before x.
  EXPECT_EQ(nameof('u'), nestcode(72 + 145));
  EXPECT_EQ(nameof('s'), nestcode(73 + 145));
  EXPECT_EQ(nameof(21), nestcode(28 + 145));
  EXPECT_EQ(nameof(160), nestcode(9 + 145));
  EXPECT_EQ(nameof(219), nestcode(237 + 145));
  EXPECT_EQ(nameof(31), nestcode(239 + 145));
  EXPECT_EQ(nameof(150), nestcode(255 + 145));
}

// Reading card never inserts: looking up a text without a name leaves it whole.
TEST(Care, LookupsNeverInsert) {
  caremapc();
  careputc("[ab]", "[xyz]");
  careback("[a[bc]]");
  EXPECT_EQ(caremapc().size(), 506u);
}

// carelast gives the index where the last element begins: 2 in "[a[bc]]", since the group "[bc]"
// counts as one element. A parenthesis is a plain character. The empty list has no last element
// and is an assertion.
TEST(Care, LastElementOperations) {
  struct row {
    std::string t;
    int64_t last;
    std::string drop;
  };
  const row rows[] = {
      {"[ab]", 2, "[a]"}, {"[a[bc]]", 2, "[a]"}, {"[[x][y]]", 4, "[[x]]"}, {"[(]", 1, "[]"}, {"[a]", 1, "[]"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(carelast(r.t), r.last) << r.t;
    EXPECT_EQ(caredrop(r.t), r.drop) << r.t;
  }
  EXPECT_EQ(careback("[ab]"), nameof('b'));
  EXPECT_EQ(careback("[a[bc]]"), "[bc]");
  EXPECT_EQ(careback("[[p]]"), "[p]");
  EXPECT_EQ(careback("[a\n]"), "[p]");  // a raw newline element
  EXPECT_TRUE(carenone("[]"));
  EXPECT_FALSE(carenone("[a]"));
  EXPECT_DEATH(carelast("[]"), "Assertion failed: p!=\"\\[\\]\"");
  EXPECT_DEATH(caredrop("[]"), "Assertion failed: p!=\"\\[\\]\"");
  EXPECT_DEATH(careback("[]"), "Assertion failed: p!=\"\\[\\]\"");
}

TEST(Care, PutFoldsNamesIntoCharacters) {
  EXPECT_EQ(careputc("[ab]", nameof('c')), "[abc]");
  EXPECT_EQ(careputc("[ab]", "[c]"), "[ab[c]]");
  EXPECT_EQ(careputc("[]", "[]"), "[[]]");
  // Built from pieces, as a zero byte inside a literal would cut the text short.
  EXPECT_EQ(careputc("[]", nameof(0)), byte('[') + byte(0) + "]");
  // Unfolding and folding back are inverse for every named byte.
  for (int b = 0; b < 256; ++b) {
    if (b == '\n' || b == '[' || b == ']') continue;
    std::string t = "[x" + byte(b) + "]";
    EXPECT_EQ(careputc(caredrop(t), careback(t)), t) << b;
  }
}

}  // namespace
