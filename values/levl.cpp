#include "values/levl.h"

uint64_t levlwrap(uint64_t a) { return (a - 999) % 24 + 1000; }

uint64_t levlnext(uint64_t a, uint64_t b) {
  if (b > 999) return levlwrap(b);
  if (a > 999) return levlwrap(a);
  return (a > b ? a : b) + 1;
}
