/*
 * Checks that leafpool rebuilds a term so that leaves with equal text become one node. The nodes
 * chosen are remembered in bothpool across calls, so a later term takes over leaves stored by an
 * earlier one. Comparing two hands tests whether they hold the same node, not the same text, which
 * is how sharing shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "selftree.h"
#include "terms/both.h"
#include "terms/leaf.h"
#include "terms/self.h"

namespace {

class LeafPool : public ::testing::Test {
 protected:
  // The pool is shared by the whole process, so leaves left by another test would be chosen in
  // place of this one's and upset the sizes.
  void SetUp() override { bothpool().clear(); }
  void TearDown() override { bothpool().clear(); }
};

TEST_F(LeafPool, RightSideFirstAndNewApplications) {
  hand a("x"), b("x");
  hand p = selfpair(a, b);
  // Both leaves read "x". The right one is visited first and stored, so b also takes the place of
  // a on the left.
  hand q = leafpool(p);
  EXPECT_NE(q, p);
  EXPECT_EQ(q.q(), b);
  EXPECT_EQ(q.r(), b);
  EXPECT_EQ(q.n->head >> 56, 0u);  // not analysed
  hand again = leafpool(hand("x"));
  EXPECT_EQ(again, b);
  EXPECT_EQ(leafpool(again), b);
  // An earlier call decides: a new term's leaves become the stored ones.
  hand r = leafpool(selftree("((x y) (y x))"));
  EXPECT_EQ(r.q().q(), b);
  EXPECT_EQ(r.r().r(), b);
  EXPECT_EQ(r.q().r(), r.r().q());
  EXPECT_EQ(bothpool().size(), 2u);
}

TEST_F(LeafPool, WholeTextIsTheKey) {
  hand post1(std::string("(c)a\0b", 6)), post2(std::string("(c)a\0c", 6));
  // The texts differ only after a NUL. A key that stopped there would merge each pair and leave
  // two entries instead of four.
  hand shot1(std::string("[a\0b]", 5)), shot2(std::string("[a\0c]", 5));
  hand p = leafpool(selfpair(selfpair(post1, post2), selfpair(shot1, shot2)));
  EXPECT_EQ(p.q().q(), post1);
  EXPECT_EQ(p.q().r(), post2);
  EXPECT_EQ(p.r().q(), shot1);
  EXPECT_EQ(p.r().r(), shot2);
  EXPECT_EQ(bothpool().size(), 4u);
}

TEST_F(LeafPool, DeepTerms) {
  hand t("K");
  for (int i = 0; i < 300000; ++i) t = selfpair(hand("J"), t);
  hand p = leafpool(t);
  hand k = p;
  while (k.p()) k = k.r();
  EXPECT_EQ(k.nodetext(), "K");
  // The J leaves were made separately at each level; after pooling, the top two levels hold the
  // same one.
  EXPECT_EQ(p.q(), p.r().q());
  EXPECT_EQ(bothpool().size(), 2u);
}

}  // namespace
