// Element access by position: look i x answers one element of x (a byte of a
// post as a signed integer, a bit of a real or of a number's list of booleans
// as "K" or "H", an element of a zits string), into i n x the n elements from
// i on as a value of x's kind (for a real: the integer of those bits). Both
// count from 0 at the start; a negative position counts from the end.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primlook(hand p);  // the builtin look
hand priminto(hand p);  // the builtin into

extern const primrow pickrows[2];  // the family's rows for the registry
