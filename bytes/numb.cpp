#include "bytes/numb.h"

#include <cstdio>

#include "host/must.h"
#include "bytes/long.h"
#include "bytes/word.h"

int64_t numblogt(int64_t a) {
  int64_t b = 0;
  while (a >= 2) {
    a >>= 1;
    b++;
  }
  return b;
}

// Lengths below 2 have no split: the callers never cut them, and a result
// for them would send a halving recursion round for ever.
int64_t numbhalf(int64_t n) {
  MUST(n>=2);
  int64_t b = numblogt(n);
  if (n == (int64_t(1) << b)) b--;
  return int64_t(1) << b;
}

int64_t numbrest(int64_t n) { return n - numbhalf(n); }

int64_t numbceil(int64_t q, int64_t r) {
  MUST(q>=0);
  MUST(r>=0);
  MUST(r>0);
  return q / r + (q % r != 0 ? 1 : 0);
}

std::string numbtext(int64_t a) { return wordtext(uint64_t(a)); }

std::string numbdeci(int32_t a) {
  char b[16];
  std::snprintf(b, sizeof b, "%d", a);
  return b;
}

// A non-negative 32-bit value has no bits from 31 up, so the 64-bit test
// answers the same.
bool numbbitt(int64_t i, int32_t b) { return longgetb(i, b); }

int64_t numbbits(int32_t a) { return longsize(a); }
