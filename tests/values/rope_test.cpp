#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terms/hand.h"
#include "values/crcl.h"
#include "values/octs.h"
#include "values/rope.h"

namespace {

hand J("J"), V("V"), I("I"), H("H"), K("K"), Z("Z");

// The octet of a byte, with head g and bit leaves one and zero.
hand octet(int byte, hand g = J, hand one = I, hand zero = H) {
  hand b[8];
  for (int i = 0; i < 8; ++i) b[i] = (byte >> i) & 1 ? one : zero;
  return g(g(g(b[0], b[1]), g(b[2], b[3])), g(g(b[4], b[5]), g(b[6], b[7])));
}

TEST(Octs, ReadsBitsLowestFirst) {
  EXPECT_TRUE(octstest(octet(1)));
  EXPECT_EQ(octsbyte(octet(1)), 1);
  EXPECT_EQ(octsbyte(octet(128)), 128);
  EXPECT_EQ(octsbyte(octet(255)), 255);
  EXPECT_EQ(octsbyte(octet(0x5A)), 0x5A);
  EXPECT_EQ(octschar(octet(0)), std::string(1, '\0'));
  // Only the first byte of a leaf's or head's text is looked at.
  EXPECT_EQ(octsbyte(octet(3, hand("Jx"), hand("Ix"), hand("Hx"))), 3);
}

TEST(Octs, WrongShapesAreNeitherOctetsNorRopes) {
  hand withk = octet(1, J, K, H);
  hand withv = octet(1, V, I, H);
  hand leafy = J(J(J(I, H), H), J(J(H, H), J(H, H)));  // a leaf where a pair should be
  hand applied = J(J(H, H), J(H, H))(J(J(H, H), J(H, H)));  // head of the root is an application
  for (const hand& p : {withk, withv, leafy, applied, I, J(I, H)}) {
    EXPECT_FALSE(octstest(p));
    EXPECT_FALSE(ropetest(p));
  }
}

// The readers trust their caller's shape test; handed a tree whose pair has a
// leaf for its function part, they stop at the handle's check instead of
// reading that leaf's text as a node.
TEST(Octs, ReadingAWrongShapeStopsAtTheLeaf) {
  EXPECT_DEATH(octsbyte(J(I)), "!nodegetu\\(n\\)");
  EXPECT_DEATH(octsbyte(J(J(I), J(H, H))), "!nodegetu\\(n\\)");
}

TEST(Rope, BytesInOrder) {
  struct Case {
    hand p;
    std::string text;
  } cases[] = {
      {Z, ""},
      {hand("Zq"), ""},
      {J(Z, Z), ""},
      {octet(0), std::string(1, '\0')},
      {J(octet('a'), octet('b')), "ab"},
      {J(J(Z, octet('a')), octet('b')), "ab"},
      {J(octet('a'), J(J(octet('b'), Z), J(octet(')'), octet(0)))), std::string("ab)\0", 4)},
  };
  for (auto& c : cases) {
    ASSERT_TRUE(ropetest(c.p)) << c.text;
    EXPECT_EQ(ropetext(c.p), c.text);
    EXPECT_EQ(ropenode(c.p).nodetext(), crclmake(c.text).nodetext());
  }
  EXPECT_EQ(ropenode(Z).nodetext(), "()");
  EXPECT_FALSE(ropetest(J(octet('a'), K)));
  EXPECT_FALSE(ropetest(V(octet('a'), Z)));
  EXPECT_FALSE(ropetest(hand("()")));
}

// What a program gets by applying a post, each V pair put back together with J.
hand unfold(const hand& post) {
  if (crclnone(post)) return Z;
  if (crcllone(post)) {
    hand v = crclbits(post);
    return J(v.q().r(), v.r());
  }
  return J(unfold(crclhead(post)), unfold(crcltail(post)));
}

TEST(Rope, UnfoldedPostComesBack) {
  std::string s;
  for (int i = 0; i < 300; ++i) s += char(i * 37);
  hand post = crclmake(s);
  hand rope = unfold(post);
  ASSERT_TRUE(ropetest(rope));
  EXPECT_EQ(ropenode(rope).nodetext(), post.nodetext());
}

TEST(Rope, LeftDeepRopeOfAMillionBytes) {
  std::vector<hand> octets;
  for (int b = 0; b < 256; ++b) octets.push_back(octet(b));
  const int64_t n = 1000000;
  hand rope = Z;
  for (int64_t i = 0; i < n; ++i) rope = J(rope, octets[size_t(i % 251)]);
  ASSERT_TRUE(ropetest(rope));
  hand post = ropenode(rope);
  ASSERT_EQ(crclsize(post), n);
  std::string text = crcltext(post);
  for (int64_t i : {int64_t(0), int64_t(250), int64_t(251), n - 1}) EXPECT_EQ((unsigned char)text[size_t(i)], i % 251);
  rope = J(rope, K);  // one bad leaf at the far end of the spine
  EXPECT_FALSE(ropetest(rope));
}

}  // namespace
