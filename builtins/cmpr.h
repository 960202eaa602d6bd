// The comparison operator builtins: less "<", gteq ">" (greater or equal),
// same "=", diff "#", each of arity 2, answering "K" or "H". Values of two
// different kinds are ordered by their kinds alone, post < real < integer <
// dyadic number < zits; nothing is converted. Iron answers "Z".
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primless(hand p);  // x < y
hand primgteq(hand p);  // x > y, read as x >= y
hand primsame(hand p);  // x = y
hand primdiff(hand p);  // x # y, not equal

extern const primrow cmprrows[4];  // the family's rows for the registry
