/*
 * Checks arithmetic on numbers held as byte strings, lowest byte first, where the length of a
 * result matters as well as its value. Fixed cases pin exact bytes, and random operands are
 * compared with slow definitions built on rget and rset. Those definitions also borrow a few
 * library helpers, such as strnincr and longgetb, which have fixed cases of their own. Long
 * operands are checked by multiplying and dividing back instead.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unistd.h>

#include "bytes.h"
#include "bytes/byte.h"
#include "bytes/long.h"
#include "bytes/strn.h"

namespace {

using std::string;

// The bit-at-a-time definitions, as slow as they are written, to check the
// byte lengths (trailing NULs included) of the word-level implementation.
bool rget(int64_t a, const string& u) { return a / 8 < int64_t(u.size()) && ((u[a / 8] >> (a % 8)) & 1); }
// Grows u until bit a exists even when b is false, so the highest position written decides the
// length of a result.
void rset(int64_t a, bool b, string& u) {
  while (int64_t(u.size()) * 8 <= a) u += '\0';
  if (b)
    u[a / 8] |= char(1 << (a % 8));
  else
    u[a / 8] &= char(~(1 << (a % 8)));
}
// Scans down from the top, so trailing NULs do not count; a string with no set bit gives 0.
int64_t rlong(const string& u) {
  for (int64_t i = 8 * int64_t(u.size()) - 1; i >= 0; i--)
    if (rget(i, u)) return i + 1;
  return 0;
}
string rplus(const string& u, const string& v) {
  string s;
  int c = 0;
  // The loop runs one position past the longer operand, which leaves room for the last carry and
  // makes the sum one byte longer than that operand. Two empty strings thus give one NUL byte.
  for (int64_t i = 0; i <= 8 * int64_t(std::max(u.size(), v.size())); i++) {
    int t = rget(i, u) + rget(i, v) + c;
    rset(i, t & 1, s);
    c = t >= 2;
  }
  return s;
}
string raddn(const string& u, int64_t a) {
  string s;
  int c = 0;
  // The bound counts significant bits, not bytes, so trailing NULs of u are lost. Adding 0x1FF to
  // 01 00 00 00 gives a top of 9; bits 0 to 9 are written and the result is 00 02.
  int64_t top = std::max(rlong(u), longsize(a));
  for (int64_t i = 0; i <= top; i++) {
    int t = rget(i, u) + longgetb(i, a) + c;
    rset(i, t & 1, s);
    c = t >= 2;
  }
  return s;
}
string rshif(int64_t k, const string& u) {
  string s;
  // Zero bits are copied too: one byte shifted by 3 fills bits 3 to 10 and takes two bytes. An
  // empty u stays empty whatever k is.
  for (int64_t i = 0; i < 8 * int64_t(u.size()); i++) rset(k + i, rget(i, u), s);
  return s;
}
// Adds a shifted copy of u for each set bit of a, and each addition lengthens the sum. For 05
// times 10, bits 1 and 3 are set: the sum grows to three bytes and then to four, giving 32 00 00
// 00.
string rmuln(const string& u, int64_t a) {
  string s;
  for (int i = 0; i < 63; i++)
    if (longgetb(i, a)) s = rplus(s, rshif(i, u));
  return s;
}
string rmult(const string& u, const string& v) {
  // The operand with fewer significant bits drives the additions, and u does on a tie. The choice
  // leaves the value alone but changes how many additions run, and so the length.
  bool vs = rlong(v) < rlong(u);
  const string& m = vs ? v : u;
  const string& o = vs ? u : v;
  string s;
  for (int64_t i = 0; i < rlong(m); i++)
    if (rget(i, m)) s = rplus(s, rshif(i, o));
  return s;
}
bool rlteq(const string& u, const string& v) {
  if (rlong(u) != rlong(v)) return rlong(u) < rlong(v);
  for (int64_t i = rlong(u) - 1; i >= 0; i--)
    if (rget(i, u) != rget(i, v)) return rget(i, v);
  return true;
}
// Needs r <= q, or the borrow search below finds no set bit and does not end. The result keeps the
// byte length of q.
string rmins(string q, string r) {
  // Clearing the bits set in both leaves the difference unchanged and ensures that each bit still
  // set in r is clear in q.
  for (int64_t i = rlong(r) - 1; i >= 0; i--)
    if (rget(i, q) && rget(i, r)) rset(i, false, q), rset(i, false, r);
  for (int64_t j = rlong(r) - 1; j >= 0; j--) {
    if (!rget(j, r)) continue;
    int64_t k = j;
    // Borrows from the next set bit k: clearing it and setting bits j to k-1 subtracts 2^j. For
    // 0x100 minus 1, bit 8 is cleared and bits 0 to 7 are set.
    for (; !rget(k, q); k++) rset(k, true, q);
    rset(k, false, q);
  }
  return q;
}
string rdivn(const string& u, int64_t a, int64_t* rem) {
  string q(u.size(), '\0');
  int64_t r = 0;
  for (int64_t i = 8 * int64_t(u.size()) - 1; i >= 0; i--) {
    // The remainder is below a before each step, so 2r+1 is below 2a and one subtraction is
    // enough. Divisors here are at most 1000, so doubling cannot overflow.
    r = 2 * r + rget(i, u);
    rset(i, r >= a, q);
    if (r >= a) r -= a;
  }
  *rem = r;
  return q;
}
string rquot(const string& u, const string& v) {
  string q, p;
  for (int64_t i = 8 * int64_t(u.size()) - 1; i >= 0; i--) {
    p = rmuln(p, 2);
    if (rget(i, u)) p = strnincr(p);
    // A zero divisor is never above p, so each quotient bit is set; dividing the byte 03 by an
    // empty string gives FF.
    bool b = rlteq(v, p);
    rset(i, b, q);
    if (b) p = rmins(p, v);
  }
  return q;
}
// Bisects while keeping lo*lo <= u < hi*hi, which holds at the start because (u+1)^2 exceeds u. It
// stops when hi is lo+1, and hi is never zero, as strndecr requires.
string rroot(const string& u) {
  string lo, hi = strnincr(u);
  while (!strnsame(lo, strndecr(hi))) {
    int64_t rem;
    string mid = rdivn(rplus(lo, hi), 2, &rem);
    if (rlteq(rmult(mid, mid), u))
      lo = mid;
    else
      hi = mid;
  }
  return lo;
}

TEST(Byte, GetAndSet) {
  EXPECT_TRUE(bytegetb(7, char(0x80)));
  // Reading past bit 7 gives false, while writing there is fatal.
  EXPECT_FALSE(bytegetb(8, char(0xFF)));
  EXPECT_FALSE(bytegetb(100, char(0xFF)));
  EXPECT_EQ(bytesetb(7, true, 0), char(0x80));
  EXPECT_EQ(bytesetb(0, false, char(0xFF)), char(0xFE));
  EXPECT_DEATH(bytesetb(8, true, 0), "Assertion failed: a<=7");
  EXPECT_DEATH(bytesetb(-1, true, 0), "Assertion failed: a>=0");
}

TEST(Strn, BitAccessAndLengths) {
  EXPECT_FALSE(strngetb(8, B({0xFF})));
  EXPECT_TRUE(strngetb(9, B({0, 2})));
  string e;
  EXPECT_EQ(&strnsetb(9, false, e), &e);
  EXPECT_EQ(e, B({0, 0}));
  strnsetb(3, true, e);
  EXPECT_EQ(e, B({8, 0}));
  EXPECT_DEATH(strnsetb(-1, true, e), "Assertion failed: a>=0");
  EXPECT_EQ(strnlong(B({0, 0})), 0);
  EXPECT_EQ(strnsize(B({0, 0})), 16);
  EXPECT_EQ(strnlong(B({0x80})), 8);
  EXPECT_EQ(strnlong(B({1, 0x10, 0})), 13);
  EXPECT_TRUE(strnzero(""));
  EXPECT_TRUE(strnzero(B({0, 0})));
  EXPECT_TRUE(strnsome(B({0, 4})));
  EXPECT_EQ(strnnull(), "");
  for (auto [n, len] : {std::pair{0, 0}, {1, 1}, {8, 1}, {9, 2}, {17, 3}, {1 << 20, 1 << 17}})
    EXPECT_EQ(strnfill(n), string(len, '\0')) << n;
  // Counts the unbroken run of ones from bit 0, not all ones: 0x17 is 00010111, so the run is 8+3,
  // though 12 bits are set.
  EXPECT_EQ(strnones(B({0xFF, 0x17})), 11);
  EXPECT_EQ(strnones(B({0xFF})), 8);
  EXPECT_EQ(strnones(""), 0);
}

TEST(Strn, ByteContractsOfArithmetic) {
  EXPECT_EQ(strnplus("", ""), B({0}));
  EXPECT_EQ(strnplus(B({1}), B({1})), B({2, 0}));
  EXPECT_EQ(strnplus(B({0xFF}), B({1})), B({0, 1}));
  EXPECT_EQ(strnincr(""), B({1}));
  EXPECT_EQ(strnincr(B({0})), B({1}));
  EXPECT_EQ(strnincr(B({0xFF})), B({0, 1}));
  EXPECT_EQ(strnincr(B({1, 0})), B({2, 0}));
  EXPECT_EQ(strndecr(B({0, 1})), B({0xFF, 0}));
  EXPECT_DEATH(strndecr(B({0, 0})), "Assertion failed: strnsome\\(u\\)");
  EXPECT_EQ(strnshif(3, ""), "");
  EXPECT_EQ(strnshif(3, B({1})), B({8, 0}));
  EXPECT_EQ(strnshif(8, B({1})), B({0, 1}));
  // Sixteen bits moved up by 13 need 29 bits, hence four bytes. The ones land on bits 13 to 20:
  // three in the second byte and five in the third.
  EXPECT_EQ(strnshif(13, B({0xFF, 0})), B({0, 0xE0, 0x1F, 0}));
  EXPECT_EQ(strnaddn("", 0), B({0}));
  EXPECT_EQ(strnaddn(B({7}), 1), B({8}));
  EXPECT_EQ(strnaddn(B({0xFF, 0}), 1), B({0, 1}));
  EXPECT_EQ(strnaddn(B({1, 0, 0, 0}), 0x1FF), B({0, 2}));
  EXPECT_EQ(strnmuln(B({5}), 10), B({0x32, 0, 0, 0}));
  EXPECT_EQ(strnmuln("", 10), B({0, 0}));
  EXPECT_EQ(strnmuln(B({1}), 1), B({1, 0}));
  EXPECT_EQ(strnmuln(B({5}), 0), "");
  EXPECT_EQ(strnmuln(B({5}), -3), "");  // a negative multiplier has no bit 0 to 62 set
  EXPECT_EQ(strndivn(B({0, 1}), 2), B({0x80, 0}));
  EXPECT_EQ(strnhalf(B({0, 1})), B({0x80, 0}));
  EXPECT_EQ(strndivn("", 2), "");
  EXPECT_EQ(strnmodu(B({0xFF}), 10), 5);
  EXPECT_EQ(strnmodu("", 10), 0);
  EXPECT_TRUE(strnodds(B({3, 0})));
  EXPECT_TRUE(strneven(""));
  EXPECT_EQ(strnmins(B({0, 1, 0}), B({1})), B({0xFF, 0, 0}));
  // The length follows the first operand, even where the second has more bytes.
  EXPECT_EQ(strnmins(B({5}), B({5, 0, 0})), B({0}));
  EXPECT_DEATH(strnmins(B({5}), B({6})), "Assertion failed: strnlteq\\(r,q\\)");
  EXPECT_EQ(strnquot(B({100, 0}), B({7})), B({14, 0}));
  EXPECT_EQ(strnquot(B({3}), ""), B({0xFF}));
  EXPECT_EQ(strnroot(""), "");
  EXPECT_EQ(strntrim(B({5, 0, 0})), B({5}));
  EXPECT_EQ(strntrim(B({0, 0})), "");
}

TEST(Strn, CutAndCompare) {
  EXPECT_EQ(strnbits(B({5, 0, 0})), B({5}));
  EXPECT_EQ(strnbits(B({0, 1})), B({0, 1}));
  EXPECT_TRUE(strnsame(B({5}), B({5, 0})));
  EXPECT_FALSE(strnsame(B({5}), B({5, 1})));
  EXPECT_TRUE(strnsame("", B({0})));
  EXPECT_TRUE(strnless(B({5, 0}), B({6})));
  EXPECT_FALSE(strnless(B({6}), B({5, 0})));
  EXPECT_FALSE(strnless(B({0, 1}), B({0xFF})));
  EXPECT_TRUE(strnlteq(B({5}), B({5, 0, 0})));
  EXPECT_FALSE(strnless(B({5}), B({5, 0, 0})));
}

// The fatal report goes to standard output; the child sends it to standard
// error, where the death test reads it.
TEST(Strn, BitsOfZeroIsFatal) {
  for (const string& zero : {string(), B({0, 0})}) {
    EXPECT_DEATH(
        {
          dup2(2, 1);
          strnbits(zero);
        },
        "^QUOBFAIL: strnbits\n");
  }
}

// Random operands with random trailing NUL bytes, against the definitions.
TEST(Strn, AgreesWithBitByBitDefinitions) {
  // The fixed seed makes a failing trial number repeatable.
  std::mt19937_64 g(7);
  auto pick = [&](int maxbytes) {
    string s(g() % (maxbytes + 1), '\0');
    for (char& c : s) c = char(g() % 3 == 0 ? 0 : g());
    if (g() % 3 == 0) s += string(g() % 3, '\0');
    return s;
  };
  for (int t = 0; t < 300; t++) {
    string u = pick(6), v = pick(4);
    // The random shift spreads the values over all bit widths; a shift of 0 can leave a negative
    // number.
    int64_t a = int64_t(g() >> (g() % 64));
    if (t % 5 == 0) a &= 0xFFFF;
    int64_t d = 1 + int64_t(g() % 1000);
    SCOPED_TRACE(t);
    EXPECT_EQ(strnplus(u, v), rplus(u, v));
    EXPECT_EQ(strnaddn(u, a), raddn(u, a));
    int64_t k = int64_t(g() % 20);
    EXPECT_EQ(strnshif(k, u), rshif(k, u));
    EXPECT_EQ(strnmuln(u, a), rmuln(u, a));
    EXPECT_EQ(strnmult(u, v), rmult(u, v));
    int64_t rem;
    EXPECT_EQ(strndivn(u, d), rdivn(u, d, &rem));
    // Uses the remainder that rdivn stored just above, so the two checks must stay in this order.
    EXPECT_EQ(strnmodu(u, d), rem);
    if (strnsome(v)) {
      EXPECT_EQ(strnquot(u, v), rquot(u, v));
    }
    // Subtraction is fatal when the second operand is larger.
    if (rlteq(v, u)) {
      EXPECT_EQ(strnmins(u, v), rmins(u, v));
    }
    EXPECT_EQ(strnless(u, v), !rlteq(v, u));
    if (t % 10 == 0) {
      EXPECT_EQ(strnroot(u), rroot(u));
    }
  }
}

// Long division over several limbs; bytes of 00 and FF make the quotient
// estimates go wrong and be corrected.
TEST(Strn, QuotientOfLongOperands) {
  std::mt19937_64 g(11);
  for (int t = 0; t < 200; t++) {
    string u(1 + g() % 24, '\0'), v(1 + g() % 13, '\0');
    for (string* s : {&u, &v})
      for (char& c : *s) c = char(g() % 4 == 0 ? 0 : g() % 4 == 1 ? 0xFF : g());
    if (strnzero(v)) continue;
    SCOPED_TRACE(t);
    EXPECT_EQ(strnquot(u, v), rquot(u, v));
  }
}

// Operands long enough for the transforms and Newton's division.
TEST(Strn, LongProductsAndQuotients) {
  std::mt19937_64 g(13);
  string u(5000, '\0'), v(3000, '\0');
  for (string* s : {&u, &v})
    for (char& c : *s) c = char(g());
  // A nonzero top byte guarantees that v is not zero, as strndecr below requires.
  v.back() = 1;
  string p = strnmult(u, v);
  EXPECT_TRUE(strnsame(strnquot(p, v), u));
  // Adding v-1 to an exact product leaves the largest possible remainder, so the quotient must
  // still be u. The sum is one byte longer than p, and the quotient takes its length from the
  // dividend.
  string q = strnquot(strnplus(p, strndecr(v)), v);
  EXPECT_TRUE(strnsame(q, u));
  EXPECT_EQ(q.size(), p.size() + 1);
}

TEST(Strn, RootOfLargeSquares) {
  // (2^300 + 12345)^2 and one less: the roots differ by one.
  string x = strnaddn(strnshif(300, B({1})), 12345);
  string sq = strnmult(x, x);
  EXPECT_TRUE(strnsame(strnroot(sq), x));
  EXPECT_TRUE(strnsame(strnroot(strndecr(sq)), strndecr(x)));
  EXPECT_EQ(strnroot(B({15, 0})), rroot(B({15, 0})));
}

}  // namespace
