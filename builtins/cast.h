// Conversions of a value of any data kind into one kind, each of arity 1:
// init into a post (raw bytes), rows into a zits string, real into a real.
// Besides the data kinds, init reads a byte rope, rows a tree term and real
// the 64-bit tree that a real unfolds into.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand priminit(hand p);  // the builtin init
hand primrows(hand p);  // the builtin rows
hand primreal(hand p);  // the builtin real

extern const primrow castrows[3];  // the family's rows for the registry
