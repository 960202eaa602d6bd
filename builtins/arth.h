// The arithmetic operator builtins: plus "+", dash "-", mult "*", over "/",
// cent "%", powa "^", each of arity 2 with x the left operand. Integers are
// exact, dyadic numbers exact where an exact operation exists, reals doubles;
// numbers of different kinds meet as reals. Posts and zits join (plus), cut
// (dash) and repeat (mult). Everything else answers "Z".
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primplus(hand p);
hand primdash(hand p);
hand primmult(hand p);
hand primover(hand p);
hand primcent(hand p);
hand primpowa(hand p);

extern const primrow arthrows[6];
