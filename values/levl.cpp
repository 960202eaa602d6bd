/*
 * Picks the level following two others; above 999, b takes precedence over a.
 */
#include "values/levl.h"

#include "host/lims.h"

// 1023 wraps to 1000: 24 mod 24 is 0.
uint64_t levlwrap(uint64_t a) { return (a - LIMSLEVL) % LIMSLEVLWRAP + LIMSLEVL + 1; }

uint64_t levlnext(uint64_t a, uint64_t b) {
  if (b > LIMSLEVL) return levlwrap(b);
  if (a > LIMSLEVL) return levlwrap(a);
  return (a > b ? a : b) + 1;
}
