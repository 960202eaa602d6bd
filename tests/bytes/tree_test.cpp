/*
 * Puts an ordered tree of red and black nodes through its paces, from single nodes to a long
 * random run. A node packs address, ordinal, kind and colour into one 64-bit word; the first tests
 * pin that layout and the order of nodes. The later ones build trees with treeputs, walk them, and
 * judge them by treesane and treedeep together, since each finds damage the other can miss or
 * report differently. Nodes in a valid tree go by treedrop, loose ones by trnddele.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bytes/tree.h"
#include "bytes/trnd.h"

namespace {

using std::string;

// The nodes in order, from the first by treenext.
std::vector<trnd*> inorder(trnd** peak) {
  std::vector<trnd*> out;
  for (trnd* p = treelows(peak); p; p = treenext(p)) out.push_back(p);
  return out;
}

// Removes the root until none is left. treedrop changes the root through peak, so *peak has to be
// read again for each removal.
void dropall(trnd** peak) {
  while (*peak) treedrop(peak, *peak);
}

// Bits 0 to 29 hold the address, 30 to 59 the ordinal, 60 to 62 the kind and bit 63 the colour. A
// setter cuts its value to its field and leaves the neighbours alone.
TEST(Trnd, FieldsOfTheWord) {
  trnd* u = trndnewe();
  EXPECT_EQ(u->word, 0u);
  EXPECT_EQ(u->parent, nullptr);
  EXPECT_EQ(u->kids[0], nullptr);
  EXPECT_EQ(u->kids[1], nullptr);
  trndputa(u, (int64_t(1) << 30) + 5);  // cut to 30 bits
  trndputo(u, -1);
  // 13 is 1101 in binary; its three lowest bits, 101, give kind 5.
  trndputk(u, 13);
  trndputc(u, 2);  // only the lowest bit
  EXPECT_EQ(trndaddr(u), 5);
  EXPECT_EQ(trndordn(u), (int64_t(1) << 30) - 1);
  EXPECT_EQ(trndkind(u), 5);
  EXPECT_EQ(trndcolr(u), 0);
  trndputc(u, 3);
  EXPECT_EQ(u->word, (uint64_t(1) << 63) | (uint64_t(5) << 60) | (uint64_t(0x3FFFFFFF) << 30) | 5u);
  trndputo(u, 7);
  EXPECT_EQ(trndordn(u), 7);
  EXPECT_EQ(trndaddr(u), 5);
  EXPECT_EQ(trndkind(u), 5);
  EXPECT_EQ(trndcolr(u), 1);
  for (int k = 0; k < 8; ++k) {
    trndputk(u, k);
    EXPECT_EQ(trndwide(u), k > 1) << k;
  }
  trnddele(u);
  trnddele(nullptr);
  EXPECT_TRUE(trndtrue());
}

TEST(Trnd, OrderByKeyBytesThenOrdinal) {
  trnd* a = trndmake("ab", 9);
  trnd* b = trndmake("b", 0);
  trnd* c = trndmake("ab", 10);
  trnd* d = trndmake("\xff", 0);
  trnd* e = trndmako(3);
  EXPECT_TRUE(trndless(a, b));
  EXPECT_FALSE(trndless(b, a));
  EXPECT_TRUE(trndless(a, c));
  EXPECT_FALSE(trndless(c, a));
  EXPECT_FALSE(trndless(a, a));
  EXPECT_TRUE(trndless(b, d));  // bytes compare unsigned
  EXPECT_TRUE(trndless(e, a));
  EXPECT_EQ(e->key, "");
  EXPECT_EQ(trndordn(e), 3);
  EXPECT_EQ(c->body, "");
  pair p = trndpair(c);
  EXPECT_EQ(p.s, "ab");
  EXPECT_EQ(p.i, 10);
  for (trnd* u : {a, b, c, d, e}) trnddele(u);
}

// In the text, braces are a red node, brackets a black one and 0 an empty link. treedeep counts
// the black nodes on a way down plus one for the empty end: 1 for no tree, 2 for a black root over
// two red leaves.
TEST(Tree, ShapesOfSmallTrees) {
  trnd* peak = nullptr;
  EXPECT_EQ(treetext(&peak), "0");
  EXPECT_EQ(treedeep(&peak), 1u);
  treeputs(&peak, trndmake("a", 0));
  EXPECT_EQ(treetext(&peak), "{00}");  // the lone root stays red
  treeputs(&peak, trndmake("b", 0));
  EXPECT_EQ(treetext(&peak), "[0{00}]");
  dropall(&peak);

  // "bac" is balanced as it comes, while "abc" and "cba" grow a line to one side that must be
  // turned to bring "b" on top.
  for (const char* keys : {"bac", "abc", "cba"}) {
    for (const char* k = keys; *k; ++k) treeputs(&peak, trndmake(string(1, *k), 0));
    EXPECT_EQ(treetext(&peak), "[{00}{00}]") << keys;
    EXPECT_EQ(peak->key, "b") << keys;
    EXPECT_EQ(treedeep(&peak), 2u);
    dropall(&peak);
  }
  EXPECT_EQ(peak, nullptr);
}

TEST(Tree, EqualKeysInOrderOfOrdinal) {
  trnd* peak = nullptr;
  trnd* two = trndmake("k", 2);
  trnd* one = trndmake("k", 1);
  trnd* low = trndmake("j", 5);
  trnd* high = trndmake("l", 0);
  for (trnd* u : {two, one, low, high}) treeputs(&peak, u);
  EXPECT_EQ(inorder(&peak), (std::vector<trnd*>{low, one, two, high}));
  EXPECT_EQ(treenext(one), two);
  EXPECT_EQ(treeprev(two), one);
  EXPECT_EQ(treeprev(low), nullptr);
  EXPECT_EQ(treenext(high), nullptr);
  EXPECT_EQ(treelook(&peak, "k"), one);
  EXPECT_EQ(treeseek(&peak, "k"), two);
  EXPECT_EQ(treelook(&peak, "kk"), nullptr);
  EXPECT_EQ(treeseek(&peak, ""), nullptr);
  EXPECT_EQ(treelows(&peak), low);
  EXPECT_EQ(treehigs(&peak), high);
  // These four start from a node, not from the address of a root pointer, and take null as an
  // empty subtree.
  EXPECT_EQ(treefind(nullptr, "k"), nullptr);
  EXPECT_EQ(treelast(nullptr, "k"), nullptr);
  EXPECT_EQ(treelowe(nullptr), nullptr);
  EXPECT_EQ(treehigh(nullptr), nullptr);
  EXPECT_EQ(treekids(peak), peak->kids);
  // A node equal in key and ordinal goes after those already in.
  trnd* twin = trndmake("k", 1);
  treeputs(&peak, twin);
  EXPECT_EQ(inorder(&peak), (std::vector<trnd*>{low, one, twin, two, high}));
  dropall(&peak);
}

TEST(Tree, RemovalKeepsEveryOtherNode) {
  trnd* peak = nullptr;
  std::vector<trnd*> nodes;
  for (int i = 0; i < 15; ++i) {
    nodes.push_back(trndmake(string(1, char('a' + i)), i));
    trndputa(nodes.back(), 100 + i);
    treeputs(&peak, nodes.back());
  }
  // Removing the root, which has two children, exchanges it with its
  // successor in place; every other node keeps its address, key and word.
  ASSERT_TRUE(peak->kids[0] && peak->kids[1]);
  trnd* root = peak;
  std::vector<std::pair<trnd*, uint64_t>> kept;
  // The colour bit is masked out because rebalancing may recolour nodes that stay. kept is in key
  // order, like the walk it is compared with.
  for (trnd* u : nodes)
    if (u != root) kept.push_back({u, u->word & ~(uint64_t(1) << 63)});
  treedrop(&peak, root);
  std::vector<trnd*> now = inorder(&peak);
  ASSERT_EQ(now.size(), kept.size());
  for (size_t i = 0; i < now.size(); ++i) {
    EXPECT_EQ(now[i], kept[i].first);
    EXPECT_EQ(now[i]->key, string(1, char('a' + trndordn(now[i]))));
    EXPECT_EQ(now[i]->word & ~(uint64_t(1) << 63), kept[i].second);
  }
  EXPECT_TRUE(treesane(&peak));
  EXPECT_GT(treedeep(&peak), 0u);
  dropall(&peak);
}

// Each damage is undone before the next, and dropall needs a valid tree again because treedrop
// asserts both checks. EXPECT_DEATH runs its statement in a child process, so this tree stays as
// it was.
TEST(Tree, ChecksFindBrokenTrees) {
  // A black root over one black child: the two sides differ in black height.
  trnd* peak = nullptr;
  treeputs(&peak, trndmake("b", 0));
  treeputs(&peak, trndmake("a", 0));
  treeputs(&peak, trndmake("c", 0));
  EXPECT_EQ(treetext(&peak), "[{00}{00}]");
  // The left side now has one black node more than the right. treesane does not measure that;
  // treedeep answers 0, its mark for a broken tree.
  trndputc(peak->kids[0], 0);
  EXPECT_TRUE(treesane(&peak));
  EXPECT_EQ(treedeep(&peak), 0u);
  EXPECT_DEATH(treedrop(&peak, peak->kids[1]), "treedeep\\(peak\\)");
  // A red node under a red node.
  trndputc(peak->kids[0], 1);
  trndputc(peak, 1);
  EXPECT_FALSE(treesane(&peak));
  EXPECT_EQ(treedeep(&peak), 0u);
  EXPECT_DEATH(treedrop(&peak, peak->kids[1]), "treesane\\(peak\\)");
  trndputc(peak, 0);
  EXPECT_EQ(treedeep(&peak), 2u);
  // A child on the wrong side.
  std::swap(peak->kids[0]->key, peak->kids[1]->key);
  // Of the two checks, only treedeep notices keys out of order.
  EXPECT_TRUE(treesane(&peak));
  EXPECT_EQ(treedeep(&peak), 0u);
  std::swap(peak->kids[0]->key, peak->kids[1]->key);
  // A child whose parent link points elsewhere.
  peak->kids[1]->parent = peak->kids[0];
  EXPECT_FALSE(treesane(&peak));
  EXPECT_EQ(treedeep(&peak), 0u);
  peak->kids[1]->parent = peak;
  dropall(&peak);

  EXPECT_DEATH(treekids(nullptr), "Assertion failed: u,");
  trnd* lone = trndmake("x", 0);
  trnd* top = lone;
  EXPECT_DEATH(treeturn(&top, lone, 0), "Assertion failed: S,");
  EXPECT_DEATH(treeswap(&top, lone, nullptr), "q&&r");
  trnddele(lone);
}

// Colour stays with the place and not with the node: c, moved to the root, turns black, and b
// takes over the red of c.
TEST(Tree, SwapOfParentAndChildAndOfSiblings) {
  trnd* peak = nullptr;
  trnd* b = trndmake("b", 0);
  trnd* a = trndmake("a", 0);
  trnd* c = trndmake("c", 0);
  for (trnd* u : {b, a, c}) treeputs(&peak, u);
  trndputc(b, 0);
  treeswap(&peak, b, c);  // parent and child
  EXPECT_EQ(peak, c);
  EXPECT_EQ(c->kids[0], a);
  EXPECT_EQ(c->kids[1], b);
  EXPECT_EQ(b->parent, c);
  EXPECT_EQ(a->parent, c);
  EXPECT_EQ(c->parent, nullptr);
  EXPECT_EQ(trndcolr(c), 0);
  EXPECT_EQ(trndcolr(b), 1);
  treeswap(&peak, a, b);  // siblings
  EXPECT_EQ(c->kids[0], b);
  EXPECT_EQ(c->kids[1], a);
  EXPECT_EQ(a->parent, c);
  EXPECT_EQ(b->parent, c);
  EXPECT_EQ(treeswpp(a, b, a), b);
  EXPECT_EQ(treeswpp(a, b, b), a);
  EXPECT_EQ(treeswpp(a, b, c), c);
  EXPECT_EQ(treeswpp(a, b, nullptr), nullptr);
  // The swaps left the keys out of order, so treedrop would abort; the nodes are freed one by one
  // instead.
  for (trnd* u : {a, b, c}) trnddele(u);
}

// Random insertions and removals, checked after each step against a
// multimap that orders by key then ordinal and keeps equal entries in the
// order they came, as the tree does.
TEST(Tree, RandomRunAgainstMultimap) {
  std::mt19937 rng(26);
  trnd* peak = nullptr;
  std::multimap<std::pair<string, int64_t>, trnd*> model;
  // A failed ASSERT leaves only this lambda, so the loop must ask HasFatalFailure after the call
  // to stop.
  auto check = [&] {
    ASSERT_TRUE(treesane(&peak));
    ASSERT_GT(treedeep(&peak), 0u);
    std::vector<trnd*> want;
    for (auto& e : model) want.push_back(e.second);
    ASSERT_EQ(inorder(&peak), want);
    std::vector<trnd*> back;
    for (trnd* p = treehigs(&peak); p; p = treeprev(p)) back.insert(back.begin(), p);
    ASSERT_EQ(back, want);
  };
  for (int step = 0; step < 4000; ++step) {
    // Below 20 entries the run only inserts, so the removal branch never takes a modulo by zero.
    // From there on, 55 steps in 100 insert and the tree slowly grows.
    bool grow = model.size() < 20 || rng() % 100 < 55;
    if (grow) {
      // One or two letters out of four make 20 keys, and three ordinals make 60 pairs, so equal
      // entries are frequent.
      string key(1 + rng() % 2, 'a');
      for (char& ch : key) ch = char('a' + rng() % 4);
      int64_t ordinal = rng() % 3;
      trnd* x = trndmake(key, ordinal);
      model.insert({{key, ordinal}, x});
      treeputs(&peak, x);
    } else {
      auto it = model.begin();
      std::advance(it, long(rng() % model.size()));
      trnd* p = it->second;
      model.erase(it);
      treedrop(&peak, p);
    }
    check();
    if (HasFatalFailure()) break;
    string key(1 + rng() % 2, 'a');
    for (char& ch : key) ch = char('a' + rng() % 4);
    // The smallest and largest ordinals bracket the entries of the key. An empty range means that
    // the key is absent.
    auto lo = model.lower_bound({key, INT64_MIN});
    auto hi = model.upper_bound({key, INT64_MAX});
    EXPECT_EQ(treelook(&peak, key), lo == hi ? nullptr : lo->second);
    EXPECT_EQ(treeseek(&peak, key), lo == hi ? nullptr : std::prev(hi)->second);
  }
  dropall(&peak);
}

}  // namespace
