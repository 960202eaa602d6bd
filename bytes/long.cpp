#include "bytes/long.h"

#include <cstdio>

int64_t longabsv(int64_t a) {
  // Negation through the unsigned pattern, so INT64_MIN maps to itself
  // without overflow.
  return a < 0 ? int64_t(0 - uint64_t(a)) : a;
}

std::string longbyts(int64_t a) {
  uint64_t w = uint64_t(a);
  std::string s(4, '\0');
  for (int k = 0; k < 4; k++) s[k] = char((w >> (8 * k)) & 0xFF);
  return s;
}

std::string longdeci(int64_t a) {
  char b[32];
  std::snprintf(b, sizeof b, "%lli", static_cast<long long>(a));
  return b;
}

// The remainder of a negative value is 0 or -1, never 1, so every bit of a
// negative value reads false; positions above 62 read the sign and are false
// as well.
bool longgetb(int64_t i, int64_t a) {
  if (i < 0 || i > 62 || a < 0) return false;
  return ((a >> i) & 1) == 1;
}

int64_t longsize(int64_t a) {
  int64_t n = 0;
  while (a != 0) {
    a /= 2;
    n++;
  }
  return n;
}
