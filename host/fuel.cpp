/*
 * Keeps one process-wide step counter that fuelfill sets before a run; only a negative count means
 * spent, so zero left is not yet exhaustion.
 */
#include "host/fuel.h"

#ifdef VELK_FUZZ

namespace {

int64_t& fuelleft() {
  static int64_t left = 0;
  return left;
}

}  // namespace

void fuelfill(int64_t steps) { fuelleft() = steps; }

bool fuelburn() { return --fuelleft() >= 0; }

bool fuelcost(uint64_t n) {
  // The sign test is needed as well: a negative count cast to uint64_t is huge and would let n
  // through.
  if (n > uint64_t(fuelleft()) || fuelleft() < 0) {
    fuelleft() = -1;
    return false;
  }
  fuelleft() -= int64_t(n);
  return true;
}

bool fuelgone() { return fuelleft() < 0; }

#endif
