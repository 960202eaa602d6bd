#include "values/rake.h"

#include <algorithm>

#include "host/must.h"
#include "host/both.h"
#include "values/rage.h"
#include "bytes/strn.h"

// The comparisons and the arithmetic do not walk the interleaved positions one
// by one: both operands are laid out as plain naturals M = value * 2^(4n), n
// the longer operand's byte count, computed with the word-level strn
// arithmetic and laid back. In M, rake byte b gives its odd bits (positions
// 4b to 4b+3) to nibble n+b, its bit 0 (position -4b, for b >= 1) to bit 0 of
// nibble n-b, and its bits 2, 4, 6 (positions -4b-1 to -4b-3) to bits 3, 2, 1
// of nibble n-b-1.

namespace {

unsigned rakebyte(const std::string& r, size_t b) { return b < r.size() ? static_cast<unsigned char>(r[b]) : 0u; }

// Bits 1, 3, 5, 7 of x as bits 0 to 3.
unsigned rakeodds(unsigned x) { return ((x >> 1) & 1) | ((x >> 2) & 2) | ((x >> 3) & 4) | ((x >> 4) & 8); }

// Bits 0 to 3 of y as bits 1, 3, 5, 7.
unsigned rakespre(unsigned y) { return ((y & 1) << 1) | ((y & 2) << 2) | ((y & 4) << 3) | ((y & 8) << 4); }

std::string rakescal(const std::string& r, size_t n) {
  std::string m(n, '\0');
  auto put = [&m](size_t k, unsigned v) {
    m[k / 2] = static_cast<char>(static_cast<unsigned char>(m[k / 2]) | (v << (4 * (k % 2))));
  };
  for (size_t b = 0; b < r.size(); b++) {
    unsigned x = rakebyte(r, b);
    if (x == 0) continue;
    put(n + b, rakeodds(x));
    if (b >= 1) put(n - b, x & 1);
    put(n - b - 1, (((x >> 2) & 1) << 3) | (((x >> 4) & 1) << 2) | (((x >> 6) & 1) << 1));
  }
  return m;
}

// The rake of L >= n bytes, marker clear, whose value is M / 2^(4n).
std::string rakelays(const std::string& m, size_t n, size_t l) {
  auto nib = [&m](size_t k) { return (rakebyte(m, k / 2) >> (4 * (k % 2))) & 15u; };
  std::string r(l, '\0');
  for (size_t b = 0; b < l; b++) {
    unsigned x = rakespre(nib(n + b));
    if (b >= 1 && b <= n) x |= nib(n - b) & 1;
    if (b < n) {
      unsigned y = nib(n - b - 1);
      x |= (((y >> 3) & 1) << 2) | (((y >> 2) & 1) << 4) | (((y >> 1) & 1) << 6);
    }
    r[b] = static_cast<char>(x);
  }
  return r;
}

size_t rakelong(const std::string& a, const std::string& b) { return std::max(a.size(), b.size()); }

}  // namespace

bool rakesane(const std::string& r) { return strngetb(0, r); }

void rakemust(const std::string& r) { MUSTSAY(rakesane(r), "rakesane(p)"); }

int64_t rakesize(const std::string& r) { return 8 * int64_t(r.size()); }

bool rakegetb(int64_t x, const std::string& r) { return strngetb(rageindx(x), r); }

std::string& rakesetb(int64_t x, bool b, std::string& r) { return strnsetb(rageindx(x), b, r); }

bool rakesome(const std::string& r) {
  rakemust(r);
  if (rakebyte(r, 0) & 0xFE) return true;
  return std::any_of(r.begin() + 1, r.end(), [](char c) { return c != 0; });
}

bool rakezero(const std::string& r) { return !rakesome(r); }

int64_t rakerank(const std::string& r) {
  rakemust(r);
  MUSTSAY(rakesome(r), "rakesome(u)");
  // The highest odd index is the highest integer position; without one, the
  // lowest even index from 2 up is the highest fraction position.
  for (size_t b = r.size(); b-- > 0;) {
    unsigned x = rakebyte(r, b) & 0xAA;
    if (x) return rageposn(int64_t(8 * b) + 31 - __builtin_clz(x));
  }
  for (size_t b = 0; b < r.size(); b++) {
    unsigned x = rakebyte(r, b) & (b == 0 ? 0x54 : 0x55);
    if (x) return rageposn(int64_t(8 * b) + __builtin_ctz(x));
  }
  bothfail("rakerank");
}

bool rakelteq(const std::string& a, const std::string& b) {
  size_t n = rakelong(a, b);
  return strnlteq(rakescal(a, n), rakescal(b, n));
}

bool rakeless(const std::string& a, const std::string& b) {
  size_t n = rakelong(a, b);
  return strnless(rakescal(a, n), rakescal(b, n));
}

std::string rakeplus(const std::string& a, const std::string& b) {
  rakemust(a);
  rakemust(b);
  if (rakezero(a)) return b;
  if (rakezero(b)) return a;
  size_t n = rakelong(a, b);
  std::string s = strnplus(rakescal(a, n), rakescal(b, n));
  // A carry beyond position 4n-1 takes one more byte.
  return rakelays(s, n, strngetb(int64_t(8 * n), s) ? n + 1 : n);
}

std::string rakesubs(const std::string& q, const std::string& r) {
  rakemust(q);
  rakemust(r);
  MUST(rakelteq(r,q));
  size_t n = rakelong(q, r);
  std::string d = rakelays(strnmins(rakescal(q, n), rakescal(r, n)), n, n);
  d[0] = static_cast<char>(d[0] | 1);
  return d;
}

std::string rakenull() { return std::string(1, '\x01'); }
