// The arithmetic operator builtins: plus "+", dash "-", mult "*", over "/",
// cent "%", powa "^", each of arity 2 with x the left operand. Integers are
// exact, dyadic numbers exact where an exact operation exists, reals doubles;
// numbers of different kinds meet as reals. Posts and zits join (plus), cut
// (dash) and repeat (mult). Everything else answers "Z".
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primplus(hand p);  // x + y: sum, join of posts or zits
hand primdash(hand p);  // x - y: difference, cut of posts or zits
hand primmult(hand p);  // x * y: product, repetition of a post or zits
hand primover(hand p);  // x / y: quotient
hand primcent(hand p);  // x % y: remainder
hand primpowa(hand p);  // x ^ y: power

extern const primrow arthrows[6];  // the family's rows for the registry
