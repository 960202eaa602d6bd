// Closed terms: no free letter. Besides the check that every contraction
// makes, the module holds an older evaluator of closed terms that works
// without a continuation. Its loop is disabled (shutloop is the fatal
// report), so it completes only where no argument needs reducing.
#pragma once

#include "terms/hand.h"

bool shutsane(const hand& p);  // p is closed: a zits, or no free letter
void shutmust(const hand& p);  // asserts "shutsane(p)"

// The evaluator's view of a closed term: an atom (a leaf, a zits, a lambda
// ((\ v) b) or a let ((({ v) e) b)) or a pair, any other application. Each
// asserts "shutsane(p)".
bool shutatom(const hand& p);
bool shutpair(const hand& p);  // not an atom
hand shutfunc(const hand& p);  // a pair's function part; asserts "shutpair(p)"
hand shutargu(const hand& p);  // a pair's argument; asserts "shutpair(p)"
// p when it has no work; otherwise p with every argument along its spine
// brought to normal form by shutfull.
hand shutargs(hand p);
// p when it is in normal form; anything else goes to shutloop.
hand shutfull(const hand& p);
// The disabled loop: the fatal report "Fix the arit, goes from -52 to 11 now."
[[noreturn]] void shutloop(const hand& p);
// The contracted term of a closed redex of arity 0 (asserts "shutsane(p)" and
// "selfarit(shut)==0"): builtins, zits, lambdas, lets, number literals and
// defined names as the machine contracts them; the arguments are first brought
// to normal form unless the head is H, K, Z, {, \, !, | or &. Posts, reals
// and markers have no rule, and no constant is stored.
hand shutstep(hand shut);
