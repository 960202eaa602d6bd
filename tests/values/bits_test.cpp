/*
 * Checks bit sequences packed into byte strings, lowest bit first, where the highest set bit is no
 * element but marks the end. The sequences are measured, extended, joined, reversed and turned
 * into J lists, which show spells out for comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "bytes/bytes.h"
#include "terms/self.h"
#include "values/bits.h"

namespace {

using std::string;

// A list of booleans as text: J cells written "K," / "H," and the final K as ".".
string show(hand l) {
  string s;
  for (; l.p(); l = l.r()) {
    // A cell is J applied to the element and then to the rest, so l.q() is the pair of J and
    // element.
    EXPECT_EQ(l.q().q().nodetext(), "J");
    s += l.q().r().nodetext() + ",";
  }
  return s + (l.nodetext() == "K" ? "." : "?");
}

TEST(Bits, FormAndSize) {
  EXPECT_FALSE(bitssane(""));
  EXPECT_FALSE(bitssane(B({0})));
  EXPECT_FALSE(bitssane(B({1, 0})));
  EXPECT_TRUE(bitssane(B({0, 1})));
  EXPECT_EQ(bitssize(B({1})), 0);
  EXPECT_EQ(bitssize(B({0, 1})), 8);
  EXPECT_EQ(bitssize(B({0xFF})), 7);
  // 0x06 is binary 110: the top 1 is the marker, bit 1 is true and bit 0 false, so index 2 is
  // already out of range.
  EXPECT_TRUE(bitsgetb(1, B({0x06})));
  EXPECT_FALSE(bitsgetb(0, B({0x06})));
  EXPECT_DEATH(bitsmust(B({1, 0})), "Assertion failed: bitssane\\(u\\)");
  EXPECT_DEATH(bitssize(""), "Assertion failed: bitssane\\(u\\)");
  EXPECT_DEATH(bitsgetb(-1, B({6})), "Assertion failed: a>=0");
  EXPECT_DEATH(bitsgetb(2, B({6})), "Assertion failed: a<bitssize\\(b\\)");
}

TEST(Bits, PushJoinFlip) {
  struct Case {
    string b;
    bool x;
    string want;
  } pushes[] = {{B({1}), true, B({3})}, {B({1}), false, B({2})}, {B({0xFF}), false, B({0x7F, 1})},
                {B({0x80}), true, B({0x80, 1})}, {B({0x7F, 1}), true, B({0x7F, 3})}};
  for (auto& c : pushes) {
    string b = c.b;
    bitspush(b, c.x);
    EXPECT_EQ(b, c.want);
  }
  EXPECT_EQ(bitsjoin(B({2}), B({3})), B({6}));
  EXPECT_EQ(bitsjoin(B({1}), B({0x80, 1})), B({0x80, 1}));
  EXPECT_EQ(bitsjoin(B({0xFF}), B({0xFF})), B({0xFF, 0x7F}));
  EXPECT_EQ(bitsflip(B({6})), B({5}));
  EXPECT_EQ(bitsflip(B({0x0A})), B({0x0A}));
  EXPECT_EQ(bitsflip(B({1})), B({1}));
  // Nine elements, a 1 and eight 0s. Reversed, the 1 lands at index 8 beside the marker at 9,
  // which gives the bytes 0x00, 0x03.
  EXPECT_EQ(bitsflip(B({0x01, 0x02})), B({0x00, 0x03}));
}

TEST(Bits, ListAndText) {
  EXPECT_EQ(show(bitslist(B({1}))), ".");
  EXPECT_TRUE(bitslist(B({1})).u());
  EXPECT_EQ(show(bitslist(B({6}))), "H,K,.");
  EXPECT_EQ(show(bitslist(B({0x0A}))), "H,K,H,.");
  EXPECT_EQ(bitstext(B({1})), "");
  EXPECT_EQ(bitstext(B({6})), "01");
  EXPECT_EQ(bitstext(B({0x01, 0x02})), "100000000");
  // A long sequence builds and releases without deep native recursion.
  string s(1 << 15, char(0x55));
  // This byte holds just the marker, so the last element is bit 7 of 0x55, a 0, and the reversal
  // begins 0101.
  s += char(1);
  EXPECT_EQ(bitstext(bitsflip(s)).substr(0, 4), "0101");
  hand l = bitslist(s);
  EXPECT_TRUE(l.p());
}

}  // namespace
