/*
 * Reads and changes bits, groups and fields of a 64-bit word by shifts and masks, and copies raw
 * bytes where a pattern must stay unconverted.
 */
#include "bytes/word.h"

#include <cstdio>
#include <cstring>

#include "host/must.h"

bool wordgetb(int64_t i, uint64_t w) {
  // Shifting a 64-bit value by 64 or more is undefined in C++, so this test must come first.
  if (i < 0 || i >= 64) return false;
  return (w >> i) & 1;
}

uint64_t wordsetb(int64_t i, bool x, uint64_t w) {
  MUSTSAY(i >= 0, "a>=0");
  MUSTSAY(i < 64, "a<64");
  uint64_t m = uint64_t(1) << i;
  return x ? (w | m) : (w & ~m);
}

double worddubl(uint64_t w) {
  double d;
  std::memcpy(&d, &w, sizeof d);
  return d;
}

std::string wordtext(uint64_t w) {
  char b[32];
  std::snprintf(b, sizeof b, "%lld", static_cast<long long>(w));
  return b;
}

int64_t wordnibl(uint64_t w, int64_t n) {
  if (n < 0 || n > 15) return 0;
  // Group 0 is shifted down by 60 and group 15 by 0: 0xA000000000000000 gives 10 for n = 0.
  return int64_t((w >> (60 - 4 * n)) & 15);
}

std::string wordfour(uint32_t v) {
  std::string s(sizeof v, '\0');
  std::memcpy(&s[0], &v, sizeof v);
  return s;
}

std::string wordbits(uint64_t w) {
  std::string s(64, '0');
  for (int i = 0; i < 64; i++)
    if ((w >> i) != 0) s[i] = '1';
  return s;
}

uint64_t wordflda(uint64_t w) { return w & ((uint64_t(1) << 30) - 1); }

uint64_t wordfldb(uint64_t w) { return (w >> 30) & ((uint64_t(1) << 30) - 1); }

uint64_t wordfldc(uint64_t w) { return (w >> 60) & 3; }

uint64_t wordfldd(uint64_t w) { return w >> 62; }
