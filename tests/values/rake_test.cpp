/*
 * Checks binary fractions packed in a byte string, where bit 0 is a flag that valid operands carry
 * and the other bits hold weights on both sides of the binary point. Position x weighs 2^x and
 * sits at bit 2x + 1, or at bit -2x when x is negative. Fixed cases pin this layout and the
 * results; random operands then compare the library with slow versions that walk the positions by
 * weight.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "bytes/bytes.h"
#include "values/rage.h"
#include "values/rake.h"
#include "bytes/strn.h"

namespace {

using std::string;

TEST(Rage, IndicesAndSteps) {
  const int64_t posn[] = {0, -1, 1, -2, 3, -4};
  const int64_t indx[] = {1, 2, 3, 4, 7, 8};
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(rageindx(posn[i]), indx[i]);
    EXPECT_EQ(rageposn(indx[i]), posn[i]);
  }
  // Down and up move by one position in weight, not by one bit: bit 1 is position 0, and the next
  // lower position, -1, is bit 2.
  EXPECT_EQ(ragedown(1), 2);
  EXPECT_EQ(ragedown(2), 4);
  EXPECT_EQ(ragedown(5), 3);
  EXPECT_EQ(rageupwd(2), 1);
  EXPECT_EQ(rageupwd(4), 2);
  EXPECT_EQ(rageupwd(3), 5);
  EXPECT_FALSE(ragesane(0));
  EXPECT_DEATH(rageposn(0), "Assertion failed: ragesane\\(u\\)");
}

TEST(Rake, BitsAndRank) {
  EXPECT_FALSE(rakegetb(4, B({0xFF})));
  string r = B({0x01});
  // Position 4 is bit 9, so even writing false grows the string to two bytes. The write is in
  // place: the next line still sees the added byte.
  EXPECT_EQ(rakesetb(4, false, r), B({0x01, 0x00}));
  EXPECT_EQ(rakesetb(-1, true, r), B({0x05, 0x00}));
  EXPECT_TRUE(rakegetb(-1, r));
  EXPECT_EQ(rakesize(r), 16);

  EXPECT_TRUE(rakezero(B({0x01, 0x00})));
  EXPECT_TRUE(rakesome(B({0x01, 0x01})));
  EXPECT_EQ(rakerank(B({0x03})), 0);
  EXPECT_EQ(rakerank(B({0x05})), -1);
  EXPECT_EQ(rakerank(B({0x0B})), 1);
  EXPECT_EQ(rakerank(B({0x15})), -1);  // 1/2 + 1/4
  EXPECT_EQ(rakerank(B({0x01, 0x01})), -4);
  EXPECT_EQ(rakerank(B({0x41, 0x80})), 7);
  EXPECT_EQ(rakenull(), B({0x01}));
  EXPECT_DEATH(rakerank(B({0x01, 0x00})), "Assertion failed: rakesome\\(u\\)");
  EXPECT_DEATH(rakezero(B({0x02})), "Assertion failed: rakesane\\(p\\)");
  EXPECT_DEATH(rakeplus(B({0x03}), ""), "Assertion failed: rakesane\\(p\\)");
}

TEST(Rake, SumsDifferencesOrder) {
  struct Case {
    string a, b, sum, diff;  // diff is a - b, "" when b > a
  };
  // The sum of two nonzero values is expected with bit 0 clear, a difference with it set. In the
  // first row 1 + 1 = 2 is position 1, bit 3, hence 0x08.
  const Case cases[] = {
      {B({0x03}), B({0x03}), B({0x08}), B({0x01})},
      {B({0x05}), B({0x05}), B({0x02}), B({0x01})},
      {B({0x03}), B({0x05}), B({0x06}), B({0x05})},
      {B({0x09}), B({0x03}), B({0x0A}), B({0x03})},
      {B({0x09}), B({0x05}), B({0x0C}), B({0x07})},
      {B({0x01}), B({0x0B}), B({0x0B}), ""},
      {B({0x0B, 0x00}), B({0x01}), B({0x0B, 0x00}), B({0x0B, 0x00})},
      {B({0x81}), B({0x81}), B({0x00, 0x02}), B({0x01})},  // 8 + 8 grows a byte
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rakeplus(c.a, c.b), c.sum);
    if (!c.diff.empty()) {
      EXPECT_EQ(rakesubs(c.a, c.b), c.diff);
    }
  }
  EXPECT_DEATH(rakesubs(B({0x03}), B({0x09})), "Assertion failed: rakelteq\\(r,q\\)");

  EXPECT_TRUE(rakelteq(B({0x03}), B({0x03, 0x00})));
  EXPECT_FALSE(rakeless(B({0x03}), B({0x03, 0x00})));
  EXPECT_TRUE(rakeless(B({0x03}), B({0x09})));
  EXPECT_FALSE(rakeless(B({0x09}), B({0x03})));
  EXPECT_TRUE(rakeless(B({0x03}), B({0x07})));
  EXPECT_FALSE(rakelteq(B({0x01, 0x01}), B({0x01})));  // 1/16 > 0
}

// The bit-by-bit definitions: positions walked in order of weight.
int64_t span(const string& a, const string& b) { return int64_t(std::max(a.size(), b.size())); }

bool slowlteq(const string& a, const string& b) {
  int64_t n = span(a, b);
  // The first difference from the top decides, since one weight exceeds the sum of all lower ones.
  // These bounds cover bits 1 to 8n - 1, everything but the flag.
  for (int64_t x = 4 * n - 1; x >= 1 - 4 * n; x--)
    if (rakegetb(x, a) != rakegetb(x, b)) return rakegetb(x, b);
  return true;
}

string slowplus(const string& a, const string& b) {
  // rakerank below needs a nonzero value, so a zero operand is dealt with here and the other one
  // is returned unchanged, trailing NULs included.
  if (rakezero(a)) return b;
  if (rakezero(b)) return a;
  int64_t n = span(a, b), top = std::max(rakerank(a), rakerank(b)), carry = 0;
  string s;
  for (int64_t x = 1 - 4 * n; x <= top; x++) {
    int64_t t = rakegetb(x, a) + rakegetb(x, b) + carry;
    rakesetb(x, t % 2, s);
    carry = t >= 2;
  }
  if (carry) rakesetb(top + 1, true, s);
  return s;
}

string slowsubs(const string& q, const string& r) {
  int64_t n = span(q, r), borrow = 0;
  string s = B({0x01});
  for (int64_t x = 1 - 4 * n; x <= 4 * n - 1; x++) {
    int64_t d = rakegetb(x, q) - rakegetb(x, r) - borrow;
    // d runs from -2 to 1; the result bit is its parity, and a negative d borrows from the next
    // weight. A final borrow is dropped, so r must not exceed q.
    rakesetb(x, d != 0 && d != -2, s);
    borrow = d < 0;
  }
  return s;
}

TEST(Rake, AgreesWithBitByBitDefinition) {
  std::mt19937 gen(7);
  for (int round = 0; round < 3000; round++) {
    string r[2];
    for (string& s : r) {
      size_t len = 1 + gen() % 6;
      for (size_t i = 0; i < len; i++) s += char(gen() % 4 == 0 ? 0 : gen());
      if (gen() % 8 == 0) s = string(len, '\0');  // zero values too
      // Valid operands need bit 0, the zero values included.
      s[0] = char(s[0] | 1);
    }
    const string &a = r[0], &b = r[1];
    ASSERT_EQ(rakelteq(a, b), slowlteq(a, b));
    ASSERT_EQ(rakeless(a, b), !slowlteq(b, a));
    ASSERT_EQ(rakeplus(a, b), slowplus(a, b));
    if (slowlteq(b, a)) {
      ASSERT_EQ(rakesubs(a, b), slowsubs(a, b));
    }
    if (rakesome(a)) {
      int64_t e = rakerank(a);
      ASSERT_TRUE(rakegetb(e, a));
      for (int64_t x = e + 1; x < 4 * int64_t(a.size()); x++) ASSERT_FALSE(rakegetb(x, a));
    }
  }
}

}  // namespace
