/*
 * Carries a machine integer through term reduction and back.
 */
#include "engine/zero.h"

#include "engine/eval.h"
#include "host/must.h"
#include "values/ntgr.h"

hand* zeroleaf() {
  static hand* z = new hand("0");
  return z;
}

int64_t zerocall(int64_t x) {
  hand h = *zeroleaf();
  hand u = evalnorm(h(ntgrmake(x)));
  // Keeps a non-integer normal form from reaching ntgrvalu.
  MUST(ntgrsane(u));
  return ntgrvalu(u);
}
