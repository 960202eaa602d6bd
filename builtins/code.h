// Number forms of values, each of arity 1: lord answers the code of a byte
// (a one-character string or post), the exact value of a real as a dyadic
// number, and the canonical literal of a number; lots answers the bits of a
// value as a list of booleans (J b rest, ended by "K"), and the normal form
// of a string.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primlord(hand p);  // the builtin lord
hand primlots(hand p);  // the builtin lots

// The list of booleans of an integer or dyadic number ending in "K": a
// literal unfolded into new cells, the cells of a list kept (their function
// parts J b shared) down to its tail; "Z" for a list that breaks off. Walks
// the list without native recursion.
hand primbitl(hand x);

extern const primrow coderows[2];  // the family's rows for the registry
