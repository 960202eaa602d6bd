#include "bytes/strn.h"

#include <algorithm>

#include "host/must.h"
#include "host/both.h"
#include "bytes/byte.h"
#include "bytes/limb.h"
#include "bytes/long.h"

// The arithmetic is done on 32-bit limbs; each operation then lays the value
// out in the byte length that the one-bit-at-a-time definition would give.

namespace {

limbvect strnlimb(const std::string& u) {
  limbvect w((u.size() + 3) / 4, 0);
  for (size_t i = 0; i < u.size(); i++) w[i / 4] |= uint32_t(static_cast<unsigned char>(u[i])) << (8 * (i % 4));
  limbtrim(w);
  return w;
}

// The value w in exactly n bytes; the value must fit.
std::string strnlay(const limbvect& w, int64_t n) {
  std::string s(size_t(n), '\0');
  for (size_t i = 0; i < w.size(); i++) {
    for (size_t k = 0; k < 4; k++) {
      char c = static_cast<char>((w[i] >> (8 * k)) & 0xFF);
      size_t at = 4 * i + k;
      if (at < s.size())
        s[at] = c;
      else
        MUST(c == 0);
    }
  }
  return s;
}

// Index of the last non-NUL byte, -1 when there is none.
int64_t strntopb(const std::string& u) {
  int64_t i = int64_t(u.size()) - 1;
  while (i >= 0 && u[size_t(i)] == 0) i--;
  return i;
}

// The 8 bytes of a machine word, least significant first.
std::string strnword(int64_t a) { return longbyts(a) + longbyts(a >> 32); }

int64_t strnbyte(int64_t bits) { return (bits + 7) / 8; }

// The byte length of a sum of shifted copies of an operand of `other` bytes,
// added one by one from the empty string, one for each set position i of m
// below `limit` in increasing order: every addition is one byte longer than
// its longer operand.
int64_t strnlens(const std::string& m, int64_t limit, int64_t other) {
  int64_t len = 0;
  for (int64_t b = 0; b < int64_t(m.size()) && 8 * b < limit; b++) {
    unsigned c = static_cast<unsigned char>(m[size_t(b)]);
    while (c) {
      int64_t i = 8 * b + __builtin_ctz(c);
      c &= c - 1;
      if (i >= limit) break;
      int64_t s = other == 0 ? 0 : other + strnbyte(i);
      len = std::max(len, s) + 1;
    }
  }
  return len;
}

}  // namespace

std::string strnnull() { return std::string(); }

std::string strnfill(int64_t n) { return std::string(size_t(n <= 0 ? 0 : strnbyte(n)), '\0'); }

int64_t strnsize(const std::string& u) { return 8 * int64_t(u.size()); }

bool strngetb(int64_t a, const std::string& u) {
  if (a < 0 || a / 8 >= int64_t(u.size())) return false;
  return bytegetb(a % 8, u[size_t(a / 8)]);
}

std::string& strnsetb(int64_t a, bool b, std::string& u) {
  MUST(a>=0);
  if (int64_t(u.size()) <= a / 8) u.resize(size_t(a / 8 + 1), '\0');
  u[size_t(a / 8)] = bytesetb(a % 8, b, u[size_t(a / 8)]);
  return u;
}

int64_t strnlong(const std::string& u) {
  int64_t i = strntopb(u);
  if (i < 0) return 0;
  return 8 * i + 32 - __builtin_clz(static_cast<unsigned char>(u[size_t(i)]));
}

bool strnsome(const std::string& u) { return strntopb(u) >= 0; }

bool strnzero(const std::string& u) { return strntopb(u) < 0; }

std::string strnincr(const std::string& u) {
  std::string s(u);
  for (char& c : s) {
    if (static_cast<unsigned char>(c) != 0xFF) {
      c = static_cast<char>(c + 1);
      return s;
    }
    c = 0;
  }
  s.push_back('\x01');
  return s;
}

std::string strndecr(const std::string& u) {
  MUST(strnsome(u));
  std::string s(u);
  for (char& c : s) {
    if (c != 0) {
      c = static_cast<char>(c - 1);
      break;
    }
    c = static_cast<char>(0xFF);
  }
  return s;
}

std::string strnplus(const std::string& u, const std::string& v) {
  int64_t n = int64_t(std::max(u.size(), v.size())) + 1;
  return strnlay(limbplus<LIMBBITS>(strnlimb(u), strnlimb(v)), n);
}

std::string strnaddn(const std::string& u, int64_t a) {
  int64_t top = std::max(strnlong(u), longsize(a));
  limbvect w = strnlimb(u);
  if (a > 0) w = limbplus<LIMBBITS>(w, strnlimb(strnword(a)));
  return strnlay(w, top / 8 + 1);
}

std::string strnshif(int64_t k, const std::string& u) {
  if (u.empty()) return std::string();
  MUSTSAY(k >= 0, "a>=0");
  int64_t n = int64_t(u.size()) + strnbyte(k);
  std::string s(size_t(n), '\0');
  int64_t whole = k / 8;
  int bits = int(k % 8);
  unsigned carry = 0;
  for (size_t i = 0; i < u.size(); i++) {
    unsigned x = (unsigned(static_cast<unsigned char>(u[i])) << bits) | carry;
    s[size_t(whole) + i] = static_cast<char>(x & 0xFF);
    carry = x >> 8;
  }
  if (size_t(whole) + u.size() < s.size()) s[size_t(whole) + u.size()] = static_cast<char>(carry);
  return s;
}

std::string strnmuln(const std::string& u, int64_t a) {
  int64_t m = a < 0 ? 0 : a;  // only bits 0 to 62 are read
  int64_t n = strnlens(strnword(m), 63, int64_t(u.size()));
  return strnlay(limbmuln<LIMBBITS>(strnlimb(u), uint64_t(m)), n);
}

std::string strndivn(const std::string& u, int64_t a) {
  MUST(a>=1);
  limbvect w = strnlimb(u);
  limbdivn<LIMBBITS>(w, uint64_t(a));
  return strnlay(w, int64_t(u.size()));
}

std::string strnhalf(const std::string& u) { return strndivn(u, 2); }

int64_t strnmodu(const std::string& u, int64_t a) {
  MUST(a>=1);
  limbvect w = strnlimb(u);
  return int64_t(limbdivn<LIMBBITS>(w, uint64_t(a)));
}

std::string strnbits(const std::string& u) {
  int64_t i = strntopb(u);
  if (i < 0) bothfail("strnbits");
  return u.substr(0, size_t(i + 1));
}

bool strnodds(const std::string& u) { return strnmodu(u, 2) != 0; }

bool strneven(const std::string& u) { return strnmodu(u, 2) == 0; }

int64_t strnones(const std::string& u) {
  int64_t n = 0;
  for (char c : u) {
    unsigned x = static_cast<unsigned char>(c);
    if (x != 0xFF) return n + __builtin_ctz(~x);
    n += 8;
  }
  return n;
}

bool strnless(const std::string& u, const std::string& v) {
  int64_t i = strntopb(u), j = strntopb(v);
  if (i != j) return i < j;
  for (; i >= 0; i--) {
    unsigned char x = static_cast<unsigned char>(u[size_t(i)]), y = static_cast<unsigned char>(v[size_t(i)]);
    if (x != y) return x < y;
  }
  return false;
}

bool strnlteq(const std::string& u, const std::string& v) { return !strnless(v, u); }

std::string strnmins(const std::string& q, const std::string& r) {
  MUST(strnlteq(r,q));
  return strnlay(limbmins<LIMBBITS>(strnlimb(q), strnlimb(r)), int64_t(q.size()));
}

std::string strnmult(const std::string& u, const std::string& v) {
  bool vsmall = strnlong(v) < strnlong(u);
  const std::string& m = vsmall ? v : u;
  const std::string& o = vsmall ? u : v;
  int64_t n = strnlens(m, strnlong(m), int64_t(o.size()));
  return strnlay(limbmult<LIMBBITS>(strnlimb(u), strnlimb(v)), n);
}

std::string strnquot(const std::string& u, const std::string& v) {
  // A zero divisor is at most every partial remainder: every quotient bit is set.
  if (strnzero(v)) return std::string(u.size(), static_cast<char>(0xFF));
  limbvect q, r;
  limbdivi<LIMBBITS>(strnlimb(u), strnlimb(v), q, r);
  return strnlay(q, int64_t(u.size()));
}

// Bisection between lo = 0 and hi = u + 1. Knowing the root s beforehand, each
// step only asks whether mid <= s; the lengths follow the additions and halvings
// of the bisection (each mid is one byte longer than the longer of lo and hi).
std::string strnroot(const std::string& u) {
  limbvect n = strnlimb(u);
  limbvect s;  // floor(sqrt(n)) by Newton's iteration from above
  if (!n.empty()) {
    std::string top;
    limbvect x = strnlimb(strnsetb((strnlong(u) + 1) / 2, true, top));
    for (;;) {
      limbvect q, r;
      limbdivi<LIMBBITS>(n, x, q, r);
      limbvect y = limbplus<LIMBBITS>(x, q);
      limbdivn<LIMBBITS>(y, 2);
      if (limbcomp(y, x) >= 0) break;
      x = y;
    }
    s = x;
  }
  std::string hi0 = strnincr(u);
  limbvect lo, hi = strnlimb(hi0);
  int64_t lolen = 0, hilen = int64_t(hi0.size());
  limbvect one{1};
  while (limbcomp(limbplus<LIMBBITS>(lo, one), hi) != 0) {
    limbvect mid = limbplus<LIMBBITS>(lo, hi);
    limbdivn<LIMBBITS>(mid, 2);
    int64_t midlen = std::max(lolen, hilen) + 1;
    if (limbcomp(mid, s) <= 0) {
      lo = mid;
      lolen = midlen;
    } else {
      hi = mid;
      hilen = midlen;
    }
  }
  return strnlay(lo, lolen);
}

std::string strntrim(const std::string& u) { return u.substr(0, size_t(strntopb(u) + 1)); }

bool strnsame(const std::string& u, const std::string& v) {
  int64_t i = strntopb(u);
  return i == strntopb(v) && u.compare(0, size_t(i + 1), v, 0, size_t(i + 1)) == 0;
}
