/*
 * Checks a digit's value before the table is read, so an index outside it fails the assertion.
 */
#include "bytes/base.h"

#include "host/must.h"

bool basesane(int64_t u) { return u >= 0 && u < 64; }

void basemust(int64_t u) { MUST(basesane(u)); }

char basechar(int64_t u) {
  basemust(u);
  return base[u];
}
