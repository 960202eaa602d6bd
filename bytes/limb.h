// Natural numbers as vectors of machine-word limbs in base B (2^32 for bit
// arrays, 10^9 for decimal digit strings), least significant limb first,
// without high zero limbs; the empty vector is zero. The bit arrays and the
// decimal digit strings do their heavy arithmetic here and only fix the byte
// or digit length of each result themselves.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/must.h"

using limbvect = std::vector<uint32_t>;

constexpr uint64_t LIMBBITS = uint64_t(1) << 32;
constexpr uint64_t LIMBDECI = 1000000000;

inline void limbtrim(limbvect& a) {
  while (!a.empty() && a.back() == 0) a.pop_back();
}

// -1, 0 or 1 as a is below, equal to or above b (both trimmed).
inline int limbcomp(const limbvect& a, const limbvect& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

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

// a - b for b <= a.
template <uint64_t B>
limbvect limbmins(const limbvect& a, const limbvect& b) {
  limbvect c(a);
  uint64_t borrow = 0;
  for (size_t i = 0; i < c.size() && (i < b.size() || borrow); i++) {
    uint64_t sub = (i < b.size() ? b[i] : 0) + borrow;
    if (uint64_t(c[i]) >= sub) {
      c[i] = uint32_t(c[i] - sub);
      borrow = 0;
    } else {
      c[i] = uint32_t(c[i] + B - sub);
      borrow = 1;
    }
  }
  MUST(borrow == 0, "limbmins");
  limbtrim(c);
  return c;
}

// a * m for a multiplier below 2^63.
template <uint64_t B>
limbvect limbmuln(const limbvect& a, uint64_t m) {
  limbvect c;
  c.reserve(a.size() + 3);
  unsigned __int128 carry = 0;
  for (uint32_t x : a) {
    unsigned __int128 t = (unsigned __int128)x * m + carry;
    c.push_back(uint32_t(t % B));
    carry = t / B;
  }
  while (carry) {
    c.push_back(uint32_t(carry % B));
    carry /= B;
  }
  limbtrim(c);
  return c;
}

// Schoolbook product; every partial sum stays below B^2 + 2B.
template <uint64_t B>
limbvect limbmult(const limbvect& a, const limbvect& b) {
  if (a.empty() || b.empty()) return limbvect();
  limbvect c(a.size() + b.size());
  for (size_t i = 0; i < a.size(); i++) {
    uint64_t carry = 0, x = a[i];
    if (x == 0) continue;
    for (size_t j = 0; j < b.size(); j++) {
      uint64_t t = x * b[j] + c[i + j] + carry;
      c[i + j] = uint32_t(t % B);
      carry = t / B;
    }
    for (size_t k = i + b.size(); carry; k++) {
      uint64_t t = c[k] + carry;
      c[k] = uint32_t(t % B);
      carry = t / B;
    }
  }
  limbtrim(c);
  return c;
}

// a / d in place for d >= 1 (below 2^63); returns a mod d.
template <uint64_t B>
uint64_t limbdivn(limbvect& a, uint64_t d) {
  unsigned __int128 r = 0;
  for (size_t i = a.size(); i-- > 0;) {
    unsigned __int128 t = r * B + a[i];
    a[i] = uint32_t(t / d);
    r = t % d;
  }
  limbtrim(a);
  return uint64_t(r);
}

// Long division (Knuth's algorithm D in base B): q = a / b, r = a mod b, b not zero.
template <uint64_t B>
void limbdivi(const limbvect& a, const limbvect& b, limbvect& q, limbvect& r) {
  MUST(!b.empty(), "limbdivi");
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
    // u[j .. j+n] -= qh * v
    int64_t borrow = 0;
    uint64_t carry = 0;
    for (size_t i = 0; i < n; i++) {
      uint64_t p = qh * v[i] + carry;
      carry = p / B;
      int64_t t = int64_t(u[i + j]) - int64_t(p % B) - borrow;
      borrow = t < 0;
      u[i + j] = uint32_t(t < 0 ? t + int64_t(B) : t);
    }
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
