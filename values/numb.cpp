#include "values/numb.h"

#include <cstdio>

#include "host/must.h"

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
  MUST(n >= 2, "n>=2");
  int64_t b = numblogt(n);
  if (n == (int64_t(1) << b)) b--;
  return int64_t(1) << b;
}

int64_t numbrest(int64_t n) { return n - numbhalf(n); }

int64_t numbceil(int64_t q, int64_t r) {
  MUST(q >= 0, "q>=0");
  MUST(r >= 0, "r>=0");
  MUST(r > 0, "r>0");
  return q / r + (q % r != 0 ? 1 : 0);
}

std::string numbtext(int64_t a) {
  char b[32];
  std::snprintf(b, sizeof b, "%lld", static_cast<long long>(a));
  return b;
}

std::string numbdeci(int32_t a) {
  char b[16];
  std::snprintf(b, sizeof b, "%d", a);
  return b;
}

bool numbbitt(int64_t i, int32_t b) {
  if (i < 0 || i > 30 || b < 0) return false;
  return ((b >> i) & 1) == 1;
}

int64_t numbbits(int32_t a) {
  int64_t n = 0;
  while (a != 0) {
    a /= 2;
    n++;
  }
  return n;
}
