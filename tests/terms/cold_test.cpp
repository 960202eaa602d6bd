/*
 * Checks binary trees held as plain char pointers, where a leaf is its own text and an application
 * is a record beginning with a zero byte. callmake and the builders for one to five arguments take
 * over their parts, so freeing the root frees the whole tree. coldtext writes a tree and coldcopy
 * doubles it. Both are compared with simple definitions and then run on trees too deep for native
 * recursion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "coldtree.h"
#include "terms/call.h"
#include "terms/cold.h"

namespace {

using std::string;

TEST(Cold, RecordsLeavesAndTheirTests) {
  char* g = coldleaf("g");
  char* t = callmake(g, nullptr);
  EXPECT_EQ(t[0], 0);
  EXPECT_TRUE(callsane(t));
  EXPECT_FALSE(callsane(g));
  EXPECT_FALSE(callsane(nullptr));
  // Null is a sane tree, but it is neither a record nor a leaf, so it has no left or right part.
  EXPECT_TRUE(coldsane(nullptr));
  coldmust(g);
  EXPECT_EQ(callleft(t), g);
  EXPECT_EQ(coldrite(t), nullptr);
  EXPECT_EQ(callrecd(t)->l, g);
  EXPECT_EQ(coldleaf(nullptr), nullptr);
  // g now belongs to t and is freed with it, so it must not be freed again.
  coldfree(t);
  coldfree(nullptr);

  char* leaf = coldleaf("x");
  // A death test runs its statement in a child process, so the leaf still lives here and is freed
  // below.
  EXPECT_DEATH(callleft(leaf), "callsane\\(u\\)");
  EXPECT_DEATH(coldrite(nullptr), "callsane\\(u\\)");
  EXPECT_DEATH(callcopy(leaf), "callsane\\(u\\)");
  EXPECT_DEATH(callfree(leaf), "callsane\\(u\\)");
  // An empty leaf would begin with the 0 of a record.
  EXPECT_DEATH(coldleaf(""), "u\\[0\\]");
  coldfree(leaf);
}

TEST(Cold, ChainsNestToTheLeft) {
  auto l = [](const char* s) { return coldleaf(s); };
  struct Case {
    char* tree;
    const char* text;
  } cases[] = {
      {coldmake(l("g"), l("a")), "(g a)"},
      {coldpair(l("g"), l("a")), "(g a)"},
      {coldunar(l("g"), l("a")), "(g a)"},
      {coldbina(l("g"), l("a"), l("b")), "(g a b)"},
      {coldtern(l("g"), l("a"), l("b"), l("c")), "(g a b c)"},
      {coldquat(l("g"), l("a"), l("b"), l("c"), l("d")), "(g a b c d)"},
      {coldquin(l("g"), l("a"), l("b"), l("c"), l("d"), l("e")), "(g a b c d e)"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(coldtext(c.tree), c.text);
    coldfree(c.tree);
  }
}

// The text form as its definition reads, level by level.
string textslow(char* u) {
  if (!callsane(u)) return u;
  string l = textslow(callleft(u)), r = textslow(callrite(u));
  // Only the first character tells whether a parenthesis is there already. The "(g a)" of a chain
  // is therefore reused: its last character is dropped and " b)" added, which gives "(g a b)".
  // With the leaf "(x" that same step drops the x, and a on the right gives "( a)".
  if (l[0] != '(') l = "(" + l + ")";
  return l.substr(0, l.size() - 1) + " " + r + ")";
}

TEST(Cold, TextForm) {
  for (const char* s : {"x", "(g a)", "(g a (b c))", "(g (a b))", "((g a) (b c) d)", "(x (y (z w)) v)"}) {
    char* t = coldread(s);
    string want = s;
    // Left-nested applications share their parentheses when written.
    if (want == "((g a) (b c) d)") want = "(g a (b c) d)";
    EXPECT_EQ(coldtext(t), want) << s;
    coldfree(t);
  }
  // Leaves that begin with "(" lend the chain their own parenthesis; the
  // leaf "(" alone leaves the first level without one.
  struct Case {
    char* tree;
    const char* text;
  } odd[] = {
      {coldunar(coldleaf("(x"), coldleaf("a")), "( a)"},
      {coldbina(coldleaf("(xy"), coldleaf("a"), coldleaf("b")), "(x a b)"},
      {coldunar(coldleaf("("), coldleaf("a")), " a)"},
      {coldtern(coldleaf("("), coldleaf("a"), coldleaf("b"), coldleaf("c")), "( a) b c)"},
      {coldunar(coldleaf("g"), coldunar(coldleaf("("), coldleaf("a"))), "(g  a))"},
  };
  for (auto& c : odd) {
    EXPECT_EQ(coldtext(c.tree), c.text);
    EXPECT_EQ(textslow(c.tree), c.text);
    coldfree(c.tree);
  }
  // coldread makes "." a null part, which has no text.
  char* t = coldread("(g . a)");
  EXPECT_DEATH(coldtext(t), "callsane\\(u\\)");
  coldfree(t);
  EXPECT_DEATH(coldtext(nullptr), "callsane\\(u\\)");
}

TEST(Cold, TextFormOfRandomTrees) {
  std::mt19937 rng(7);
  // Leaves beginning with "(" are frequent, to mix the odd cases at many depths.
  const char* leaves[] = {"a", "(", "(b", "((", "c)", "bc"};
  for (int round = 0; round < 500; ++round) {
    std::vector<char*> pool;
    for (int i = 0; i < 8; ++i) pool.push_back(coldleaf(leaves[rng() % 6]));
    while (pool.size() > 1) {
      size_t i = rng() % pool.size();
      char* l = pool[i];
      pool.erase(pool.begin() + long(i));
      // Drawn after the erase, so it is an index into the shorter pool and can't pick l again.
      // Each step joins two trees into one, so the pool shrinks until a single tree owns all the
      // leaves.
      size_t j = rng() % pool.size();
      pool[j] = callmake(l, pool[j]);
    }
    EXPECT_EQ(coldtext(pool[0]), textslow(pool[0]));
    coldfree(pool[0]);
  }
}

TEST(Cold, CopyHasNoBlockInCommon) {
  char* t = coldread("(g a (b c) (d e))");
  char* u = coldcopy(t);
  EXPECT_EQ(coldtext(u), "(g a (b c) (d e))");
  std::vector<const void*> a = coldblocks(t), b = coldblocks(u);
  EXPECT_EQ(a.size(), b.size());
  // A shared block would be freed twice, or would change under the other tree.
  for (const void* p : b) EXPECT_EQ(std::count(a.begin(), a.end(), p), 0);
  char* v = callcopy(u);
  coldfree(u);
  // The copy must still read whole after its source is gone.
  EXPECT_EQ(coldtext(v), "(g a (b c) (d e))");
  coldfree(v);
  EXPECT_EQ(coldtext(t), "(g a (b c) (d e))");
  coldfree(t);

  char* w = coldread("(g .)");
  char* x = coldcopy(w);
  EXPECT_STREQ(callleft(x), "g");
  EXPECT_EQ(callrite(x), nullptr);
  coldfree(w);
  coldfree(x);
  EXPECT_EQ(coldcopy(nullptr), nullptr);
}

// A million levels to the left and to the right: copy, text and free take
// no stack.
TEST(Cold, DeepTreesTakeNoStack) {
  const int n = 1000000;
  char* left = coldleaf("g");
  for (int i = 0; i < n; ++i) left = callmake(left, coldleaf("a"));
  char* right = coldleaf("z");
  for (int i = 0; i < n; ++i) right = callmake(coldleaf("f"), right);
  for (char* t : {left, right}) {
    char* u = coldcopy(t);
    string s = coldtext(u);
    // To the left the text is "(g", n times " a", and ")", so 3 + 2n characters. To the right each
    // level adds "(f " and ")", 4 characters around the one z, so 1 + 4n.
    EXPECT_EQ(s.size(), t == left ? size_t(3 + 2 * n) : size_t(1 + 4 * n));
    coldfree(u);
  }
  EXPECT_EQ(coldtext(left).substr(0, 6), "(g a a");
  EXPECT_EQ(coldtext(right).substr(0, 6), "(f (f ");
  coldfree(left);
  // callfree must cope with the depth just as coldfree does.
  callfree(right);
}

}  // namespace
