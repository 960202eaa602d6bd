/*
 * Checks the packed header word of a node and the hand that owns a reference to it. The header
 * holds the reference count in its low bits, above it a cached text length, and in the top byte
 * the leaf bit and analysis fields. Copying a hand or building an application raises the count and
 * destroying a holder lowers it. Several tests read or set the header directly, so they depend on
 * this layout.
 */
#include <gtest/gtest.h>

#include <string>

#include "terms/hand.h"
#include "terms/node.h"
#include "terms/self.h"

namespace {

uint64_t count(const hand& h) { return h.n->head & NODECOUNT; }

TEST(Node, NewLeafAndApplicationHeaders) {
  node* e = nodecstr("");
  // A new leaf has only the leaf bit set and a count of 0. It must be kept once before it can be
  // dropped, because dropping at 0 is fatal.
  EXPECT_EQ(e->head, 0x8000000000000000ull);
  nodekeep(e);
  nodedrop(e);
  hand a("K"), b("H");
  hand ab = selfpair(a, b);
  EXPECT_EQ(ab.n->head, 1u);  // count 1 from the handle, everything else 0
  EXPECT_EQ(count(a), 2u);
}

TEST(Node, LengthCacheAtCreation) {
  struct Case {
    std::string text;
    // The length expected in the header right after creation, where 0 means it is not stored. In
    // these rows a length is stored for texts that start with a digit or "[", up to 65535 bytes.
    uint64_t wide;
  } cases[] = {
      {std::string(65535, '7'), 65535}, {std::string(65536, '7'), 0},  {"[" + std::string(65533, 'a') + "]", 65535},
      {"0abc", 4},                      {"(b)xyz", 0},                  {" 12345678", 0},
      {"K", 0},                         {std::string("[a\0b]", 5), 5},
  };
  for (auto& c : cases) {
    hand h(c.text);
    EXPECT_EQ(nodewide(h.n), c.wide) << c.text.substr(0, 8);
    EXPECT_EQ(h.nodetext(), c.text);
  }
}

TEST(Node, LongLeavesAreMeasuredAndCached) {
  hand d(std::string(70000, '9'));
  EXPECT_EQ(nodewide(d.n), 0u);
  EXPECT_EQ(d.nodetext().size(), 70000u);
  // The first request for the text measured the leaf and stored the length, which did not fit the
  // limit used at creation.
  EXPECT_EQ(nodewide(d.n), 70000u);
  EXPECT_EQ(d.nodetext().size(), 70000u);
  std::string z = "[" + std::string(40000, 'a') + std::string(1, '\0') + "[" + std::string(40000, 'b') + "]]";
  hand s(z);
  EXPECT_EQ(s.nodetext(), z);  // NUL bytes inside a long "[" leaf are kept
  EXPECT_EQ(nodewide(s.n), z.size());
}

// A one-byte "[" leaf and long "[" leaves, balanced or not, give back exactly
// their own bytes.
TEST(Node, BracketLeavesKeepTheirLength) {
  hand one("[");
  EXPECT_EQ(one.nodetext(), "[");
  std::string open = "[" + std::string(70000, 'a') + std::string(1, '\0') + "[[";
  hand h(open);
  EXPECT_EQ(h.nodetext(), open);
  // The second read shows that a length stored by the first would not change the answer.
  EXPECT_EQ(h.nodetext(), open);
}

TEST(Node, TextByKind) {
  hand real(std::string(" \0\0\0\0\0\0\0\0", 9));
  EXPECT_EQ(real.nodetext().size(), 9u);
  hand post(std::string("(b)\0\0\0", 6));
  EXPECT_EQ(post.nodetext(), std::string("(b)\0\0\0", 6));
  EXPECT_EQ(hand("()").nodetext(), "()");
  hand app = selfpair(hand("K"), hand("H"));
  EXPECT_EQ(app.nodetext(), "");
  EXPECT_STREQ(app.s(), "");
  EXPECT_EQ(app.t(), 0);
  hand none;
  EXPECT_TRUE(none.u());
  EXPECT_EQ(none.nodetext(), "");
}

TEST(Node, AnalysisFields) {
  hand h("x");
  EXPECT_EQ(nodearit(h.n), -52);
  nodesetr(h.n, 11);
  // The six-bit form is the arity plus 52, so 11 gives 63 and -52 gives 0, the two ends of the
  // field.
  EXPECT_EQ(nodesixb(h.n), 63);
  nodesetr(h.n, -52);
  EXPECT_EQ(nodesixb(h.n), 0);
  nodesetw(h.n, (1u << 26) - 1);
  EXPECT_EQ(nodewide(h.n), (1u << 26) - 1);
  nodesetf(h.n, true);
  EXPECT_FALSE(nodeflag(h.n));  // raw arity 0 with work 1 is the string mark
  nodesetr(h.n, 0);
  EXPECT_TRUE(nodeflag(h.n));
  EXPECT_TRUE(h.u());
  hand s("[ab]");
  s.n->head |= uint64_t(0xC0) << 56;  // the string mark on a leaf
  EXPECT_FALSE(nodeflag(s.n));
  EXPECT_EQ(nodevars(s.n), 0u);
  hand app = selfpair(s, s);
  // The mask clears the top byte but keeps the reference count, which the handle still needs.
  // Without the leaf bit, 0x40 puts the string mark on an application, and nodevars then gives 0
  // despite the width of 8.
  app.n->head = (app.n->head & ((uint64_t(1) << 56) - 1)) | (uint64_t(0x40) << 56);
  nodesetw(app.n, 8);
  EXPECT_EQ(nodevars(app.n), 0u);
}

TEST(Node, AritySteps) {
  // Steps stop at the ends: lowering does not go below -51 and raising from 10 reaches 11. The
  // values 11 and -52 stay put under lowering and raising respectively.
  EXPECT_EQ(aritdecr(0), -1);
  EXPECT_EQ(aritdecr(-50), -51);
  EXPECT_EQ(aritdecr(-51), -51);
  EXPECT_EQ(aritdecr(11), 11);
  EXPECT_EQ(aritincr(10), 11);
  EXPECT_EQ(aritincr(-52), -52);
  EXPECT_EQ(aritchar(0), '(');
  EXPECT_EQ(aritchar(8), 100);
}

TEST(NodeDeath, BrokenInvariants) {
  EXPECT_DEATH(nodesetr(hand("a").n, 12), "s<= 11");
  EXPECT_DEATH(nodesetr(hand("a").n, -53), "s>=-52");
  EXPECT_DEATH(nodesets(hand("a").n, 64), "s<64");
  EXPECT_DEATH(nodesetw(hand("a").n, 1u << 26), "s<\\(1<<26\\)");
  EXPECT_DEATH(hand("a").q(), "!nodegetu\\(n\\)");
  EXPECT_DEATH(hand("a").r(), "!nodegetu\\(n\\)");
  EXPECT_DEATH(
      {
        node* u = nodecstr("x");
        nodedrop(u);
      },
      "u->n");
  // With all count bits set, one more reference would wrap the count and disturb the neighbouring
  // bits, so copying the handle has to end the process.
  EXPECT_DEATH(
      {
        hand h("x");
        h.n->head |= NODECOUNT;
        hand g(h);
      },
      "u->n");
}

TEST(Hand, CountsAndAssignment) {
  hand g("g"), a("a"), b("b");
  hand t = selfbina(g, a, b);
  EXPECT_EQ(count(g), 2u);
  EXPECT_EQ(count(a), 2u);
  EXPECT_EQ(count(b), 2u);
  hand gg = selfunar(g, g);
  // Both places of the new application hold g, which adds two to the handle and the first tree.
  EXPECT_EQ(count(g), 4u);
  hand same = t;
  EXPECT_TRUE(same == t);
  same = t;
  EXPECT_EQ(count(t), 2u);
  EXPECT_FALSE(hand("x") == hand("x"));
  // Stepping a handle to its own child keeps the child alive.
  hand q = selfpair(selfpair(hand("l"), hand("m")), hand("r"));
  hand left = q.q();
  node* inner = left.n;
  uint64_t before = count(left);
  left = hand("other");
  // The child must be kept before the old root is let go, because the root held the last reference
  // to it. The count falls from 2, for the root and left, to 1, for q.
  q = q.q();
  EXPECT_EQ(q.n, inner);
  EXPECT_EQ(count(q), before - 1);
  EXPECT_EQ(std::string(q.q().s()), "l");
}

TEST(Hand, DeepChainsReleaseWithoutRecursion) {
  for (int rightNested = 0; rightNested < 2; ++rightNested) {
    // Ten million levels are released as t goes out of scope, once nested to the left and once to
    // the right, so neither child may be released by recursion.
    hand t("K");
    for (int i = 0; i < 10000000; ++i) t = rightNested ? selfpair(hand("J"), t) : selfpair(t, hand("J"));
  }
  SUCCEED();
}

TEST(Hand, SharedChildrenStopRelease) {
  hand tail("K");
  hand keep = selfpair(hand("J"), tail);
  {
    hand chain = keep;
    for (int i = 0; i < 3; ++i) chain = selfpair(hand("J"), chain);
  }
  // Releasing the chain frees its three new cells and stops at keep, which its own handle still
  // holds. The tail has two holders, its handle and keep.
  EXPECT_EQ(count(keep), 1u);
  EXPECT_EQ(count(tail), 2u);
}

}  // namespace
