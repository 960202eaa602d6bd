// Natural numbers as vectors of machine-word limbs in base B (2^32 for bit
// arrays, 10^9 for decimal digit strings), least significant limb first,
// without high zero limbs; the empty vector is zero. The bit arrays and the
// decimal digit strings do their heavy arithmetic here and only fix the byte
// or digit length of each result themselves.
//
// Small operands take the schoolbook loops (limbschl and conv's column sums
// for products; limbknut and, in base 10^9, limbsign for quotients), whose
// cost grows with the product of the lengths. Long ones are multiplied by
// number-theoretic transforms (conv) and divided through a reciprocal found by
// Newton's iteration, so that products, quotients, powers and changes of base
// cost a few products of their length, O(n log n) each.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bytes/conv.h"
#include "host/must.h"

using limbvect = std::vector<uint32_t>;  // limbs, least significant first, no high zero limb

constexpr uint64_t LIMBBITS = uint64_t(1) << 32;  // the base of bit arrays
constexpr uint64_t LIMBDECI = 1000000000;  // the base of decimal digit strings
constexpr uint64_t LIMBOCTS = 100000000;  // the base of short integer arithmetic

// Below this many limbs in the shorter operand a product is schoolbook: the
// transforms cost more than the n^2 limb products up to about there (a
// square, which takes every product of two limbs once, up to LIMBSQUR).
constexpr size_t LIMBCONV = 100;
constexpr size_t LIMBSQUR = 130;  // the same bound for a square
// Bases up to 2^30 take conv's column sums in vector lanes from LIMBCOLS
// limbs (a square from LIMBCOLQ), and so stay schoolbook up to LIMBWIDE (a
// square up to LIMBWIDQ).
constexpr size_t LIMBCOLS = 8;
constexpr size_t LIMBCOLQ = 10;
constexpr size_t LIMBWIDE = 720;
constexpr size_t LIMBWIDQ = 650;

// The shortest operand that base B multiplies by transforms (in a square).
template <uint64_t B>
constexpr size_t limbtops(bool square) {
  if (B <= (uint64_t(1) << 30)) return square ? LIMBWIDQ : LIMBWIDE;
  return square ? LIMBSQUR : LIMBCONV;
}
// Divisors and quotients of fewer limbs are divided limb by limb (Knuth's
// way, or in base 10^9 by limbsign, up to LIMBNEWS): the work is the product
// of their lengths, linear in the longer.
constexpr size_t LIMBNEWT = 300;
constexpr size_t LIMBNEWS = 1600;  // the same bound for base 10^9

// The shortest divisor and quotient that base B divides by Newton's method.
template <uint64_t B>
constexpr size_t limbknee() {
  return B == LIMBDECI ? LIMBNEWS : LIMBNEWT;
}
// Reciprocals of this many limbs or fewer are one schoolbook division.
constexpr size_t LIMBRECP = 48;
// Changes of base work on pieces of this many limbs by Horner's rule.
constexpr size_t LIMBRADX = 40;

// Drops the high zero limbs.
inline void limbtrim(limbvect& a) {
  while (!a.empty() && a.back() == 0) a.pop_back();
}

// The length of the n limbs at a without their high zero limbs.
inline size_t limbtrim(const uint32_t* a, size_t n) {
  while (n > 0 && a[n - 1] == 0) n--;
  return n;
}

// -1, 0 or 1 as a is below, equal to or above b (both trimmed).
inline int limbcomp(const limbvect& a, const limbvect& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

// a div B^k and a mod B^k (a trimmed).
inline limbvect limbhigh(const limbvect& a, size_t k) {
  return k >= a.size() ? limbvect() : limbvect(a.begin() + int64_t(k), a.end());
}
// a mod B^k.
inline limbvect limblows(const limbvect& a, size_t k) {
  limbvect c(a.begin(), a.begin() + int64_t(std::min(k, a.size())));
  limbtrim(c);
  return c;
}

// a * B^k.
inline limbvect limbshif(const limbvect& a, size_t k) {
  if (a.empty()) return a;
  limbvect c(k + a.size(), 0);
  std::copy(a.begin(), a.end(), c.begin() + int64_t(k));
  return c;
}

// x < 2^64 in base B.
template <uint64_t B>
limbvect limbfrom(uint64_t x) {
  limbvect c;
  for (; x; x /= B) c.push_back(uint32_t(x % B));
  return c;
}

// a + b.
template <uint64_t B>
limbvect limbplus(const limbvect& a, const limbvect& b) {
  const limbvect& l = a.size() >= b.size() ? a : b;
  const limbvect& s = a.size() >= b.size() ? b : a;
  limbvect c(l.size() + 1);
  uint64_t carry = 0;
  for (size_t i = 0; i < l.size(); i++) {
    uint64_t t = uint64_t(l[i]) + (i < s.size() ? s[i] : 0) + carry;
    c[i] = uint32_t(t % B);
    carry = t / B;
  }
  c[l.size()] = uint32_t(carry);
  limbtrim(c);
  return c;
}

// c += a * B^k in place; c must have room for the sum.
template <uint64_t B>
void limbaddt(limbvect& c, const uint32_t* a, size_t na, size_t k) {
  uint64_t carry = 0;
  size_t i = 0;
  for (; i < na; i++) {
    uint64_t t = uint64_t(c[k + i]) + a[i] + carry;
    c[k + i] = uint32_t(t % B);
    carry = t / B;
  }
  for (; carry; i++) {
    MUST(k + i < c.size());
    uint64_t t = uint64_t(c[k + i]) + carry;
    c[k + i] = uint32_t(t % B);
    carry = t / B;
  }
}

// c = a - b on the na limbs of a, for b <= a of nb <= na limbs; c may be a
// or b.
template <uint64_t B>
void limbmins(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t* c) {
  int64_t borrow = 0;
  for (size_t i = 0; i < na; i++) {
    int64_t t = int64_t(a[i]) - (i < nb ? int64_t(b[i]) : 0) - borrow;
    borrow = t < 0;
    c[i] = uint32_t(borrow ? t + int64_t(B) : t);
  }
  MUST(borrow == 0);
}

// a - b for b <= a.
template <uint64_t B>
limbvect limbmins(const limbvect& a, const limbvect& b) {
  limbvect c(a.size());
  limbmins<B>(a.data(), a.size(), b.data(), std::min(b.size(), a.size()), c.data());
  limbtrim(c);
  return c;
}

// a * m for a multiplier below 2^63 (in machine words below 2^32).
template <uint64_t B>
limbvect limbmuln(const limbvect& a, uint64_t m) {
  limbvect c;
  if (m < (uint64_t(1) << 32)) {
    size_t more = 1;  // the limbs of m, room for the last carry
    for (uint64_t x = m; x >= B; x /= B) more++;
    c.resize(a.size() + more);
    uint64_t carry = 0;
    size_t i = 0;
    for (; i < a.size(); i++) {
      uint64_t t = uint64_t(a[i]) * m + carry;
      c[i] = uint32_t(t % B);
      carry = t / B;
    }
    for (; carry; carry /= B) c[i++] = uint32_t(carry % B);
  } else {
    c.reserve(a.size() + 3);
    unsigned __int128 carry = 0;
    for (uint32_t x : a) {
      unsigned __int128 t = (unsigned __int128)x * m + carry;
      c.push_back(uint32_t(t % B));
      carry = t / B;
    }
    for (; carry; carry /= B) c.push_back(uint32_t(carry % B));
  }
  limbtrim(c);
  return c;
}

// c[0 .. na] = a * m for one limb m, in base 10^8 or 10^9, four limbs at a
// time in vector lanes (limb.cpp); for the processors that have AVX2.
void limbmulv(const uint32_t* a, size_t na, uint32_t m, uint32_t* c, uint32_t base);

// c[0 .. na] = a * m for one limb m. Each product splits into its own high
// and low limb, so only a one-bit carry runs from limb to limb.
template <uint64_t B>
void limbmul1(const uint32_t* a, size_t na, uint32_t m, uint32_t* c) {
  if constexpr (B == LIMBDECI || B == LIMBOCTS)
    if (na >= 8 && convlane()) return limbmulv(a, na, m, c, uint32_t(B));
  uint64_t hi = 0, cf = 0;
  for (size_t i = 0; i < na; i++) {
    uint64_t p = uint64_t(a[i]) * m, h = p / B, s = p - h * B + hi + cf;
    cf = s >= B;
    c[i] = uint32_t(cf ? s - B : s);
    hi = h;
  }
  c[na] = uint32_t(hi + cf);
}

// The low limb of a column sum below 2^76, which becomes its quotient by B.
// 128-bit division by a constant is a library call; for B = 10^9 it is split
// into 64-bit divisions, with 2^64 = Q B + R.
template <uint64_t B>
uint32_t limbcary(unsigned __int128& acc) {
  if constexpr (B == LIMBBITS) {
    uint32_t d = uint32_t(acc);
    acc >>= 32;
    return d;
  } else {
    constexpr uint64_t Q = ~uint64_t(0) / B, R = ~uint64_t(0) % B + 1;  // R <= B
    uint64_t hi = uint64_t(acc >> 64), lo = uint64_t(acc);
    if (hi == 0) {  // the short columns
      uint64_t q = lo / B;
      acc = q;
      return uint32_t(lo - q * B);
    }
    uint64_t t = lo % B + hi * R;  // below 2^12 * 2^30 + B
    acc = (unsigned __int128)(hi * Q + lo / B + t / B);
    return uint32_t(t % B);
  }
}

// Schoolbook product, column by column: every column sum stays below 2^76 for
// a shorter operand of up to 2^15 limbs (the dispatcher never passes more),
// and in bases up to 10^8 below 2^64 for one of up to CONVWORD limbs.
template <uint64_t B>
void limbschl(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t* c) {
  if (B <= 100000000 && std::min(na, nb) <= CONVWORD) {
    uint64_t acc = 0;
    bool square = a == b && na == nb;
    for (size_t k = 0; k + 1 < na + nb; k++) {
      size_t lo = k + 1 > nb ? k + 1 - nb : 0, hi = std::min(k, na - 1);
      if (square) {
        uint64_t half = 0;
        for (size_t i = lo; 2 * i < k; i++) half += uint64_t(a[i]) * a[k - i];
        acc += 2 * half;
        if (k % 2 == 0) acc += uint64_t(a[k / 2]) * a[k / 2];
      } else {
        for (size_t i = lo; i <= hi; i++) acc += uint64_t(a[i]) * b[k - i];
      }
      uint64_t q = acc / B;
      c[k] = uint32_t(acc - q * B);
      acc = q;
    }
    c[na + nb - 1] = uint32_t(acc);
    MUST(acc < B);
    return;
  }
  unsigned __int128 acc = 0;
  bool square = a == b && na == nb;  // each product a_i a_j (i < j) once, doubled
  for (size_t k = 0; k + 1 < na + nb; k++) {
    size_t lo = k + 1 > nb ? k + 1 - nb : 0, hi = std::min(k, na - 1);
    if (square) {
      unsigned __int128 half = 0;
      for (size_t i = lo; 2 * i < k; i++) half += uint64_t(a[i]) * a[k - i];
      acc += half << 1;
      if (k % 2 == 0) acc += uint64_t(a[k / 2]) * a[k / 2];
    } else {
      for (size_t i = lo; i <= hi; i++) acc += uint64_t(a[i]) * b[k - i];
    }
    c[k] = limbcary<B>(acc);
  }
  c[na + nb - 1] = limbcary<B>(acc);
  MUST(acc == 0);
}

// A short buffer of n words on the stack, a longer one on the heap.
template <typename T, size_t near>
struct limbroom {
  T stack[near];
  std::vector<T> heap;
  T* take(size_t n) {
    if (n <= near) return stack;
    heap.resize(n);
    return heap.data();
  }
};

// The schoolbook product from conv's column sums (vector lanes), for bases up
// to 2^30 and a shorter operand of up to 2^15 limbs. Bases up to 10^8 take
// whole sums of up to CONVWORD products in one word; in bases from 10^7,
// with a shorter operand of up to 200 limbs, each sum and carry stays below
// 2^64 as 2^32 = K B + R (4 B + 294967296 for 10^9).
template <uint64_t B>
void limbcols(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t* c) {
  static_assert(B <= (uint64_t(1) << 30), "products below 2^60");
  size_t n = na + nb - 1, wide = (n + 7) / 8 * 8;
  limbroom<uint64_t, 1024> room;
  uint64_t* lo = room.take(2 * wide);
  uint64_t* hi = lo + wide;
  if (B <= 100000000 && std::min(na, nb) <= CONVWORD) {
    convcols(a, na, b, nb, lo, nullptr);
    uint64_t carry = 0;
    for (size_t k = 0; k < n; k++) {
      uint64_t s = lo[k] + carry;
      carry = s / B;
      c[k] = uint32_t(s - carry * B);
    }
    c[n] = uint32_t(carry);
    MUST(carry < B);
    return;
  }
  convcols(a, na, b, nb, lo, hi);
  if (B >= 10000000 && std::min(na, nb) <= 200) {
    constexpr uint64_t K = (uint64_t(1) << 32) / B, R = (uint64_t(1) << 32) % B;
    static_assert((unsigned __int128)200 * ((uint64_t(1) << 32) + ((B - 1) * (B - 1) >> 32) * R) +
                          (uint64_t(1) << 40) <
                      (unsigned __int128)1 << 64,
                  "sums and carries below 2^64");
    uint64_t carry = 0;
    for (size_t k = 0; k < n; k++) {
      uint64_t s = lo[k] + carry + hi[k] * R, q = s / B;
      c[k] = uint32_t(s - q * B);
      carry = q + K * hi[k];
    }
    c[n] = uint32_t(carry);
    MUST(carry < B);
    return;
  }
  unsigned __int128 acc = 0;
  for (size_t k = 0; k < n; k++) {
    acc += lo[k] + ((unsigned __int128)hi[k] << 32);
    c[k] = limbcary<B>(acc);
  }
  c[n] = limbcary<B>(acc);
  MUST(acc == 0);
}

// a * b by the schoolbook loop at every length (the tests' reference).
template <uint64_t B>
limbvect limbschl(const limbvect& a, const limbvect& b) {
  if (a.empty() || b.empty()) return limbvect();
  limbvect c(a.size() + b.size());
  limbschl<B>(a.data(), a.size(), b.data(), b.size(), c.data());
  limbtrim(c);
  return c;
}

// The 16-bit halves of n limbs of base 2^32, lower half first.
inline limbvect limbhalf(const uint32_t* x, size_t n) {
  limbvect h(2 * n);
  for (size_t i = 0; i < n; i++) {
    h[2 * i] = x[i] & 0xFFFF;
    h[2 * i + 1] = x[i] >> 16;
  }
  return h;
}

// The transform product of two operands whose lengths add up to at most
// CONVMOST (half of it in base 2^32, whose limbs go through as 16-bit halves).
template <uint64_t B>
void limbconv(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t* c) {
  if constexpr (B == LIMBBITS) {
    limbvect ha = limbhalf(a, na), hb = a == b && na == nb ? limbvect() : limbhalf(b, nb), hc(2 * (na + nb));
    const limbvect& hbb = hb.empty() ? ha : hb;
    convmult(ha.data(), ha.size(), hbb.data(), hbb.size(), 1u << 16, hc.data());
    for (size_t i = 0; i < na + nb; i++) c[i] = hc[2 * i] | hc[2 * i + 1] << 16;
  } else {
    static_assert(B <= (uint64_t(1) << 30), "transform digits are below 2^30");
    convmult(a, na, b, nb, uint32_t(B), c);
  }
}

// c[0 .. nl + ns) = l * s for a longer operand l cut into pieces of about
// twice the length of s, so that each piece's transform is balanced.
template <uint64_t B>
void limbpice(const uint32_t* l, size_t nl, const uint32_t* s, size_t ns, uint32_t* c) {
  constexpr size_t most = B == LIMBBITS ? CONVMOST / 2 : CONVMOST;
  size_t n = 1;
  while (n < 3 * ns) n *= 2;
  size_t piece = std::min(n, most) - ns;
  limbvect sum(nl + ns, 0), part(piece + ns);
  for (size_t at = 0; at < nl; at += piece) {
    size_t len = std::min(piece, nl - at);
    limbconv<B>(l + at, len, s, ns, part.data());
    limbaddt<B>(sum, part.data(), len + ns, at);
  }
  std::copy(sum.begin(), sum.end(), c);
}

// c[0 .. na + nb) = a * b, high zero limbs included; na, nb >= 1.
template <uint64_t B>
void limbmult(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t* c) {
  constexpr size_t most = B == LIMBBITS ? CONVMOST / 2 : CONVMOST;
  const uint32_t *l = a, *s = b;
  size_t nl = na, ns = nb;
  if (nl < ns) {
    std::swap(l, s);
    std::swap(nl, ns);
  }
  bool square = l == s && nl == ns;
  if (ns == 1) {
    limbmul1<B>(l, nl, s[0], c);
  } else if (ns < limbtops<B>(square)) {
    if constexpr (B <= (uint64_t(1) << 30))
      if (ns >= (square ? LIMBCOLQ : LIMBCOLS)) return limbcols<B>(l, nl, s, ns, c);
    limbschl<B>(l, nl, s, ns, c);
  } else if (nl + ns > most) {
    // Too long for one transform: l = l1 B^h + l0.
    size_t h = nl / 2;
    limbmult<B>(l, h, s, ns, c);
    limbvect top(nl - h + ns);
    std::fill(c + h + ns, c + nl + ns, 0);
    limbmult<B>(l + h, nl - h, s, ns, top.data());
    limbvect sum(c, c + nl + ns);
    limbaddt<B>(sum, top.data(), top.size(), h);
    std::copy(sum.begin(), sum.end(), c);
  } else if (nl >= 3 * ns) {
    limbpice<B>(l, nl, s, ns, c);
  } else {
    limbconv<B>(l, nl, s, ns, c);
  }
}

// a * b.
template <uint64_t B>
limbvect limbmult(const limbvect& a, const limbvect& b) {
  if (a.empty() || b.empty()) return limbvect();
  limbvect c(a.size() + b.size());
  limbmult<B>(a.data(), a.size(), b.data(), b.size(), c.data());
  limbtrim(c);
  return c;
}

// Products modulo B^n - 1 for a power of two n, where only a remainder of
// known bound is wanted: a * b mod (B^n - 1) by a cyclic transform of n
// points (a, b below B^n), x mod (B^n - 1), and (x - y) mod (B^n - 1), all
// below B^n - 1.
template <uint64_t B>
limbvect limbcycl(const limbvect& a, const limbvect& b, size_t n) {
  if (a.empty() || b.empty()) return limbvect();
  limbvect c(n);
  if constexpr (B == LIMBBITS) {
    limbvect ha = limbhalf(a.data(), a.size()), hb = limbhalf(b.data(), b.size()), hc(2 * n);
    convcycl(ha.data(), ha.size(), hb.data(), hb.size(), 1u << 16, 2 * n, hc.data());
    for (size_t i = 0; i < n; i++) c[i] = hc[2 * i] | hc[2 * i + 1] << 16;
  } else {
    convcycl(a.data(), a.size(), b.data(), b.size(), uint32_t(B), n, c.data());
  }
  limbtrim(c);
  return c;
}

// x mod (B^n - 1), folded in pieces of n limbs.
template <uint64_t B>
limbvect limbfold(const limbvect& x, size_t n) {
  limbvect s = x;
  while (s.size() > n) {
    limbvect t;
    for (size_t at = 0; at < s.size(); at += n) t = limbplus<B>(t, limblows(limbhigh(s, at), n));
    s = t;
  }
  if (s.size() == n && std::all_of(s.begin(), s.end(), [](uint32_t d) { return d == B - 1; })) s.clear();
  return s;
}

// x - y mod (B^n - 1), for x and y below B^n.
template <uint64_t B>
limbvect limbdiff(const limbvect& x, const limbvect& y, size_t n) {
  if (limbcomp(x, y) >= 0) return limbmins<B>(x, y);
  return limbmins<B>(limbplus<B>(x, limbvect(n, uint32_t(B - 1))), y);
}

// The least power of two from p + 2 up, the cyclic length for a remainder
// below B^(p+1); 0 when the operands of p limbs are short for transforms
// or the length is too long for one.
template <uint64_t B>
size_t limbwrap(size_t p) {
  size_t n = 1;
  while (n < p + 2) n *= 2;
  return p >= limbtops<B>(false) && n <= (B == LIMBBITS ? CONVMOST / 2 : CONVMOST) ? n : 0;
}

// A divisor d of one machine word made ready for divisions without a division
// instruction (Moller and Granlund's method): n, d shifted up by s until its
// top bit is set, and v = floor((2^128 - 1) / n) - 2^64.
struct limbinvr {
  uint64_t n, v;
  int s;
};

inline limbinvr limbprep(uint64_t d) {
  MUST(d != 0);
  int s = __builtin_clzll(d);
  uint64_t n = d << s;
  return {n, uint64_t((((unsigned __int128)~n << 64) | ~uint64_t(0)) / n), s};
}

// x / d, with x mod d in r, for x / d below 2^64.
inline uint64_t limbdivw(const limbinvr& d, unsigned __int128 x, uint64_t& r) {
  unsigned __int128 m = x << d.s;
  uint64_t u1 = uint64_t(m >> 64), u0 = uint64_t(m);
  unsigned __int128 t = (unsigned __int128)d.v * u1 + m;
  uint64_t q = uint64_t(t >> 64) + 1, rest = u0 - q * d.n;
  if (rest > uint64_t(t)) {
    q--;
    rest += d.n;
  }
  if (rest >= d.n) {
    q++;
    rest -= d.n;
  }
  r = rest >> d.s;
  return q;
}

// a[0 .. n) / d in place for d >= 1; returns a mod d.
template <uint64_t B>
uint64_t limbdivn(uint32_t* a, size_t n, uint64_t d) {
  limbinvr x = limbprep(d);
  uint64_t r = 0;
  for (size_t i = n; i-- > 0;) a[i] = uint32_t(limbdivw(x, (unsigned __int128)r * B + a[i], r));
  return r;
}

template <uint64_t B>
uint64_t limbdivn(limbvect& a, uint64_t d) {
  uint64_t r = limbdivn<B>(a.data(), a.size(), d);
  limbtrim(a);
  return r;
}

// Long division (Knuth's algorithm D in base B): q = a / b, r = a mod b, b not
// zero. The cost is the product of the divisor's and the quotient's lengths.
template <uint64_t B>
void limbknut(const limbvect& a, const limbvect& b, limbvect& q, limbvect& r) {
  MUST(!b.empty());
  if (limbcomp(a, b) < 0) {
    q.clear();
    r = a;
    return;
  }
  if (b.size() == 1) {
    q = a;
    uint64_t m = limbdivn<B>(q, b[0]);
    r.clear();
    if (m) r.push_back(uint32_t(m));
    return;
  }
  // Scale both so that the divisor's top limb is at least B/2.
  uint64_t f = B / (uint64_t(b.back()) + 1);
  limbvect u = limbmuln<B>(a, f), v = limbmuln<B>(b, f);
  size_t n = v.size(), m = u.size() - n;
  u.resize(u.size() + 1, 0);
  q.assign(m + 1, 0);
  for (size_t j = m + 1; j-- > 0;) {
    uint64_t top = uint64_t(u[j + n]) * B + u[j + n - 1];
    uint64_t qh = top / v[n - 1], rh = top % v[n - 1];
    while (qh >= B || qh * v[n - 2] > rh * B + u[j + n - 2]) {
      qh--;
      rh += v[n - 1];
      if (rh >= B) break;
    }
    // u[j .. j+n] -= qh * v. Each product's high limb is subtracted one limb
    // up, so no division waits for the previous one; what runs from limb to
    // limb is the borrow b (0 to 2), as k = 2 - b in x = u - lo - hi + 2B - b.
    uint64_t carry = 0, k = 2;
    for (size_t i = 0; i < n; i++) {
      uint64_t p = qh * v[i], h = p / B;
      uint64_t x = uint64_t(u[i + j]) + (2 * B - 2) + k - (p - h * B) - carry;
      k = uint64_t(x >= B) + uint64_t(x >= 2 * B);
      u[i + j] = uint32_t(x - k * B);
      carry = h;
    }
    int64_t borrow = int64_t(2 - k);
    int64_t t = int64_t(u[j + n]) - int64_t(carry) - borrow;
    if (t < 0) {
      // The estimate was one too large: add the divisor back.
      u[j + n] = uint32_t(t + int64_t(B));
      qh--;
      uint64_t c = 0;
      for (size_t i = 0; i < n; i++) {
        uint64_t s = uint64_t(u[i + j]) + v[i] + c;
        u[i + j] = uint32_t(s % B);
        c = s / B;
      }
      u[j + n] = uint32_t((u[j + n] + c) % B);
    } else {
      u[j + n] = uint32_t(t);
    }
    q[j] = uint32_t(qh);
  }
  limbtrim(q);
  u.resize(n);
  limbtrim(u);
  limbdivn<B>(u, f);
  r = u;
}

// log10 of a power of ten x, and 10^k.
constexpr int limbdigs(uint64_t x) {
  int k = 0;
  for (; x > 1; x /= 10) k++;
  return k;
}
constexpr uint64_t limbpowt(int k) {
  uint64_t x = 1;
  for (; k > 0; k--) x *= 10;
  return x;
}

// Long division with signed quotient digits in base LIMBOCTS = 10^8 (limb.cpp):
// q[0 .. na - nb + 1) = a / b and r[0 .. nb) = a mod b, high zero limbs
// included, for na >= nb >= 3 and b[nb - 1] not 0; q or r may be null when
// that result is not wanted.
void limbsign(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t* q, uint32_t* r);

// The natural in n limbs a of base 10^s, in limbs of base 10^t (s, t up to
// 9), into out, answering their count (high zero limbs included): the same
// digits, regrouped.
template <uint64_t S, uint64_t T>
size_t limbtens(const uint32_t* a, size_t n, uint32_t* out) {
  constexpr int s = limbdigs(S), t = limbdigs(T);
  static_assert(limbpowt(s) == S && limbpowt(t) == T && s <= 9 && t <= 9, "powers of ten");
  uint64_t acc = 0, scale = 1;  // the digits taken but not given, scale = 10^their count
  size_t k = 0;
  for (size_t i = 0; i < n; i++) {
    acc += a[i] * scale;
    scale *= S;
    for (; scale >= T; scale /= T) {
      out[k++] = uint32_t(acc % T);
      acc /= T;
    }
  }
  if (scale > 1) out[k++] = uint32_t(acc);
  return k;
}

// The schoolbook division to take in base B: in base 10^9 the division of
// signed digits on the same digits in limbs of 10^8.
template <uint64_t B>
void limbslow(const limbvect& a, const limbvect& b, limbvect& q, limbvect& r) {
  if constexpr (B == LIMBDECI) {
    if (b.size() >= 3 && limbcomp(a, b) >= 0) {
      constexpr uint64_t E = LIMBOCTS;
      size_t na = (9 * a.size() + 7) / 8, nb = (9 * b.size() + 7) / 8;
      limbvect x(na), y(nb);
      na = limbtens<B, E>(a.data(), a.size(), x.data());
      nb = limbtens<B, E>(b.data(), b.size(), y.data());
      while (x[na - 1] == 0) na--;
      while (y[nb - 1] == 0) nb--;
      limbvect z(na - nb + 1), w(nb);  // the lengths without the high zero limbs
      limbsign(x.data(), na, y.data(), nb, z.data(), w.data());
      q.resize((8 * (na - nb + 1) + 8) / 9);
      q.resize(limbtens<E, B>(z.data(), na - nb + 1, q.data()));
      r.resize((8 * nb + 8) / 9);
      r.resize(limbtens<E, B>(w.data(), nb, r.data()));
      limbtrim(q);
      limbtrim(r);
      return;
    }
  }
  limbknut<B>(a, b, q, r);
}

// An approximation x of B^(2p) / w, for w of p limbs whose top limb is at
// least B/2: x is at most that quotient and at most 3 below it (p + 1 limbs).
// Newton's step from the reciprocal y of w's top h limbs (rounded up, so that
// y B^(p-h) stays below the true value) is x = y B^(p-h) + y e / B^(2h) with
// e = B^(p+h) - w y >= 0. One guard limb in h (over half of p) keeps the
// squared error below one unit, so the error stays a few units at every size.
template <uint64_t B>
limbvect limbrecp(const limbvect& w) {
  size_t p = w.size();
  if (p <= LIMBRECP) {
    limbvect num(2 * p + 1, 0), q, r;
    num[2 * p] = 1;
    limbslow<B>(num, w, q, r);
    return q;
  }
  size_t h = (p + 1) / 2 + 1;
  limbvect top = limbplus<B>(limbhigh(w, p - h), limbvect{1}), y;
  if (top.size() > h)
    y = limbshif(limbvect{1}, h);  // the top limbs were all B - 1: B^(2h) / B^h exactly
  else
    y = limbrecp<B>(top);
  limbvect e = limbshif(limbvect{1}, p + h);
  if (size_t n = limbwrap<B>(p)) {
    // e < 7 B^p: it is its residue modulo B^n - 1.
    e = limbdiff<B>(limbfold<B>(e, n), limbcycl<B>(w, y, n), n);
  } else {
    e = limbmins<B>(e, limbmult<B>(w, y));
  }
  // Only e's limbs from h - 2 up can reach the result (the rest adds below 1/B).
  limbvect d = limbhigh(limbmult<B>(y, limbhigh(e, h - 2)), h + 2);
  return limbplus<B>(limbshif(y, p - h), d);
}

// q = u / v and r = u mod v for v of p limbs whose top limb is at least B/2,
// u < B^p v, and x = limbrecp(v): q starts at most 5 below the quotient.
template <uint64_t B>
void limbblok(const limbvect& u, const limbvect& v, const limbvect& x, limbvect& q, limbvect& r) {
  size_t p = v.size();
  q = limbhigh(limbmult<B>(limbhigh(u, p - 1), x), p + 1);
  if (size_t n = limbwrap<B>(p)) {
    // u - q v < 6 v: it is its residue modulo B^n - 1.
    r = limbdiff<B>(limbfold<B>(u, n), limbcycl<B>(q, v, n), n);
  } else {
    limbvect qv = limbmult<B>(q, v);
    MUST(limbcomp(qv, u) <= 0);
    r = limbmins<B>(u, qv);
  }
  for (int fix = 0; limbcomp(r, v) >= 0; fix++) {
    MUST(fix < 6);
    r = limbmins<B>(r, v);
    q = limbplus<B>(q, limbvect{1});
  }
}

// q = a / b, r = a mod b, b not zero.
template <uint64_t B>
void limbdivi(const limbvect& a, const limbvect& b, limbvect& q, limbvect& r) {
  MUST(!b.empty());
  size_t m = b.size();
  if (a.size() < m + limbknee<B>() || m < limbknee<B>()) {
    limbslow<B>(a, b, q, r);
    return;
  }
  uint64_t f = B / (uint64_t(b.back()) + 1);
  limbvect u = limbmuln<B>(a, f), v = limbmuln<B>(b, f);
  size_t k = u.size() - m + 1;  // the quotient's length, or one more
  if (k <= m) {
    // Only the top k + 1 limbs of the divisor can change the quotient by
    // more than one; the remainder then sets it right.
    size_t p = std::min(m, k + 1), s = m - p;
    limbvect vt = limbhigh(v, s);
    limbblok<B>(limbhigh(u, s), vt, limbrecp<B>(vt), q, r);
    if (s > 0) {
      limbvect qv = limbmult<B>(q, v);
      for (int fix = 0; limbcomp(qv, u) > 0; fix++) {
        MUST(fix < 3);
        q = limbmins<B>(q, limbvect{1});
        qv = limbmins<B>(qv, v);
      }
      r = limbmins<B>(u, qv);
      for (int fix = 0; limbcomp(r, v) >= 0; fix++) {
        MUST(fix < 3);
        r = limbmins<B>(r, v);
        q = limbplus<B>(q, limbvect{1});
      }
    }
  } else {
    // A quotient longer than the divisor: the dividend in pieces of m limbs
    // from the top, each divided with the same reciprocal.
    limbvect x = limbrecp<B>(v), part;
    size_t n = u.size(), at = (n - 1) / m * m;
    q.assign(n, 0);
    r.clear();
    for (;; at -= m) {
      size_t len = std::min(n, at + m) - at;
      limbvect cur(r.empty() ? len : m + r.size(), 0);  // r B^m + the piece
      std::copy(u.begin() + int64_t(at), u.begin() + int64_t(at + len), cur.begin());
      std::copy(r.begin(), r.end(), cur.begin() + int64_t(m));
      limbtrim(cur);
      limbblok<B>(cur, v, x, part, r);
      std::copy(part.begin(), part.end(), q.begin() + int64_t(at));
      if (at == 0) break;
    }
    limbtrim(q);
  }
  limbdivn<B>(r, f);
}

// A bound on the limbs of a^e (a of na limbs, its top one not 0) and of every
// product on the way to it: one more than the limbs of e log_B(a), with room
// to spare for the rounding.
template <uint64_t B>
size_t limbpows(const uint32_t* a, size_t na, uint64_t e) {
  double limbs = double(e) * (double(na - 1) + std::log(double(a[na - 1]) + 1) / std::log(double(B)));
  MUST(limbs < 1e15);
  return size_t(limbs * (1 + 1e-9)) + 3;
}

// out = a^e for e >= 1 by squaring from the exponent's top bit down,
// answering its length; out and the work room each hold limbpows(a, na, e)
// limbs. The products go from one to the other, starting so that the last
// lands in out.
template <uint64_t B>
size_t limbpowr(const uint32_t* a, size_t na, uint64_t e, uint32_t* out, uint32_t* work) {
  MUST(e >= 1 && na >= 1);
  int top = 63 - __builtin_clzll(e);
  int steps = top + __builtin_popcountll(e) - 1;
  uint32_t *p = steps % 2 ? work : out, *t = steps % 2 ? out : work;
  std::copy(a, a + na, p);
  size_t n = na;
  auto step = [&](const uint32_t* x, size_t nx) {
    limbmult<B>(p, n, x, nx, t);
    n = limbtrim(t, n + nx);
    std::swap(p, t);
  };
  for (int i = top; i-- > 0;) {
    step(p, n);
    if ((e >> i) & 1) step(a, na);
  }
  return n;
}

// a^e.
template <uint64_t B>
limbvect limbpowr(const limbvect& a, uint64_t e) {
  if (e == 0) return limbvect{1};
  if (a.empty()) return limbvect();
  size_t room = limbpows<B>(a.data(), a.size(), e);
  limbvect p(room), work(room);
  p.resize(limbpowr<B>(a.data(), a.size(), e, p.data(), work.data()));
  return p;
}

// The natural in the limbs a[0 .. n) of base S, in base T: Horner's rule on
// short pieces, and above them hi * S^k + lo with k a piece length times a
// power of two and S^k squared up once (pows).
template <uint64_t S, uint64_t T>
limbvect limbradx(const uint32_t* a, size_t n, std::vector<limbvect>& pows) {
  if (n <= LIMBRADX) {
    limbvect c;
    for (size_t i = n; i-- > 0;) {
      uint64_t carry = a[i];  // c = c * S + a[i]; every step stays below S T + S
      for (uint32_t& w : c) {
        uint64_t t = uint64_t(w) * S + carry;
        w = uint32_t(t % T);
        carry = t / T;
      }
      for (; carry; carry /= T) c.push_back(uint32_t(carry % T));
    }
    return c;
  }
  size_t k = LIMBRADX, j = 0;
  while (2 * k < n) k *= 2, j++;
  while (pows.size() <= j) {
    if (pows.empty()) {
      limbvect p{1};
      for (size_t i = 0; i < LIMBRADX; i++) p = limbmuln<T>(p, S);
      pows.push_back(p);
    } else {
      pows.push_back(limbmult<T>(pows.back(), pows.back()));
    }
  }
  limbvect hi = limbradx<S, T>(a + k, n - k, pows), lo = limbradx<S, T>(a, k, pows);
  return limbplus<T>(limbmult<T>(hi, pows[j]), lo);
}

// The natural a of base S in base T.
template <uint64_t S, uint64_t T>
limbvect limbradx(const limbvect& a) {
  std::vector<limbvect> pows;
  limbvect c = limbradx<S, T>(a.data(), a.size(), pows);
  limbtrim(c);
  return c;
}
