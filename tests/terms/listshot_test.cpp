/*
 * Checks listshot, which turns a tree of nested lists into a leaf with its bracket text. K is the
 * empty list and J(list, element) adds an element at the end; a tree of another shape gives "Z".
 * An element equal to the tree of a known character is shown as that character.
 */
#include <gtest/gtest.h>

#include <string>

#include "terms/care.h"
#include "terms/hand.h"
#include "terms/list.h"

namespace {

hand J("J"), K("K"), H("H"), Z("Z");

// The tree of nested lists that a bracket text spells (small texts only).
hand tree(const std::string& t) {
  hand list = K;
  size_t i = 1;
  while (t[i] != ']') {
    size_t start = i;
    int depth = 0;
    do {
      if (t[i] == '[') ++depth;
      if (t[i] == ']') --depth;
      ++i;
    } while (depth > 0);
    list = J(list, tree(t.substr(start, i - start)));
  }
  return list;
}

// The key is built with a length, so the NUL character can be looked up as well. The character
// must be in the map, because the result of find is used directly.
hand named(char c) {
  auto& card = caremapc();
  auto at = card.find(std::string(1, c));
  return tree(at->second);
}

// One misshapen part spoils the whole answer, whether it is in the list or the element position.
// J(K)(K, K) fails by having one argument too many.
TEST(List, TreesBackToZitsLeaves) {
  struct Case {
    hand p;
    std::string text;
  } cases[] = {
      {K, "[]"},
      {hand("Kx"), "[]"},
      {J(K, K), "[[]]"},
      {J(J(K, K), J(K, K)), "[[][[]]]"},
      {J(J(K, named('a')), named('b')), "[ab]"},
      {J(J(K, named('a')), J(J(K, named('b')), named('\0'))), std::string("[a[b\0]]", 7)},
      {H, "Z"},
      {J(K, Z), "Z"},
      {J(Z, K), "Z"},
      {J(K, H), "Z"},
      {hand("V")(K, K), "Z"},
      {K(K), "Z"},
      {J(K)(K, K), "Z"},
  };
  for (auto& c : cases) EXPECT_EQ(listshot(c.p).nodetext(), c.text) << c.text;
}

TEST(List, HundredThousandElementsUnderTheDefaultStack) {
  const int n = 100000;
  hand a = named('a');
  hand list = K;
  for (int i = 0; i < n; ++i) list = J(list, a);
  EXPECT_EQ(listshot(list).nodetext(), "[" + std::string(n, 'a') + "]");
  hand nest = K;  // as deep in the element position
  for (int i = 0; i < n; ++i) nest = J(K, nest);
  std::string text = listshot(nest).nodetext();
  // Unfolded, the text would have 2 * (n + 1) = 200002 bytes, so the bound leaves ample room for
  // folding.
  EXPECT_GT(text.size(), size_t(n));  // some levels may fold into a character
  EXPECT_EQ(text.substr(0, 3), "[[[");
  EXPECT_EQ(text.substr(text.size() - 3), "]]]");
}

}  // namespace
