/*
 * Builds and compares records; both orderings rest on one three-way string comparison, with the
 * integer breaking ties.
 */
#include "bytes/pair.h"

#include <cstring>
#include <utility>

pair pairmake(std::string s, int32_t i) { return pair{std::move(s), i}; }

bool pairsame(const pair& a, const pair& b) { return a.s == b.s && a.i == b.i; }

namespace {
int paircomp(const std::string& a, const std::string& b) {
  size_t m = a.size() < b.size() ? a.size() : b.size();
  // memcmp compares unsigned bytes, so 0x80 sorts after 0x7F.
  int c = m ? std::memcmp(a.data(), b.data(), m) : 0;
  if (c) return c;
  // With a shared prefix the shorter string comes first: "ab" before "abc".
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}
}  // namespace

bool pairless(const pair& a, const pair& b) {
  int c = paircomp(a.s, b.s);
  return c < 0 || (c == 0 && a.i < b.i);
}

bool pairmore(const pair& a, const pair& b) { return pairless(b, a); }

bool pairnega(pair) { return false; }
