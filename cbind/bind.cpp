/*
 * The out-of-line parts of the argument kinds and result forms, together with the error number
 * that bindrun loads into errno before a call and stores back after it.
 */
#include "cbind/bind.h"

#include "host/must.h"
#include "values/cool.h"
#include "values/real.h"
#include "values/true.h"

uint64_t bindword(const hand& x) { return uint64_t(ntgrvalu(x)); }

bool kint::test(const hand& x) { return argskind(x) == 'i'; }

bool knat::test(const hand& x) { return argskind(x) == 'i' && ntrlsane(x); }

bool kreal::test(const hand& x) { return truesane(x); }

double kreal::take(const hand& x) { return truedubl(x); }

bool kbool::test(const hand& x) { return coolsane(x); }

bool kbool::take(const hand& x) { return coolbool(x); }

hand freal::wrap(double v) { return realleaf(v); }

void bindback() { mustfail("the call came back", __FILE__, __LINE__); }

// Handed out by reference because bindrun both reads and assigns it; 0 until a binding changes it.
int& bindkeep() {
  static int kept = 0;
  return kept;
}

hand bindcons(const hand&, int64_t v) { return ntgrmake(v); }
