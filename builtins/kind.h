// Builtins that look at a value without taking it apart, each of arity 1 but
// raws: type names the kind of a value as a pooled zits leaf ("[post]",
// "[real]", "[bits]", "[zits]", "[iron]"), rank measures it, raws tells
// whether two values are one node, tern shares the leaves of a value through
// the leaf pool, and leak answers the address of a value's node and keeps the
// node alive for the rest of the process.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primtype(hand p);  // the builtin type
hand primrank(hand p);  // the builtin rank
hand primraws(hand p);  // the builtin raws
hand primtern(hand p);  // the builtin tern
hand primleak(hand p);  // the builtin leak

extern const primrow kindrows[5];  // the family's rows for the registry
