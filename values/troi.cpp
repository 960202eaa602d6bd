/*
 * Tests byte strings and maps integers to codes by parity; stepping a code decodes, adds or
 * subtracts one, and encodes again.
 */
#include "values/troi.h"

#include "host/must.h"
#include "bytes/cstr.h"

bool troisane(const std::string& t) { return !cstrnone(t) && cstrlast(t) != 0; }

void troimust(const std::string& t) { MUST(troisane(t)); }

int64_t troienco(int64_t z) {
  // Unsigned arithmetic wraps where signed overflow would be undefined: z = -1 gives 2 + 2 = 4.
  uint64_t u = uint64_t(z);
  return int64_t(z >= 0 ? 2 * u + 3 : 2 - 2 * u);
}

int64_t troideco(int64_t n) {
  int64_t d = int64_t(uint64_t(n) - 2);
  return n % 2 != 0 ? d / 2 : -(d / 2);
}

int64_t troiincr(int64_t n) { return troienco(int64_t(uint64_t(troideco(n)) + 1)); }

int64_t troidecr(int64_t n) { return troienco(int64_t(uint64_t(troideco(n)) - 1)); }
