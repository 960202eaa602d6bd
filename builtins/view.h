// The pair views and flip, each of arity 1. buck "$" and wave "~" take a value
// apart: a non-empty post into its first byte (as a one-character zits) and
// the post of the rest; a non-empty zits into all but its last element and
// that element; a number into its sign ("K" not negative) and its negation.
// flip "!" negates a boolean and reverses a post, a zits, the bit list of a
// number and the bit string held in a not-a-number.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

// The one-element zits of a byte; newline and the brackets by their names
// "[[p]]", "[[q]]" and "[[r]]", every other byte (NUL too) as itself.
hand viewchar(char c);

hand primbuck(hand p);  // $ x: the first part of x's pair view
hand primwave(hand p);  // ~ x: the second part of x's pair view
hand primflip(hand p);  // ! x: negation or reversal

extern const primrow viewrows[3];  // the family's rows for the registry
