// Builtins that build a changed value: cats joins two values of one kind (two
// numbers of any mix by their lists of booleans, two reals as the bit strings
// held in not-a-numbers), cork i v x replaces element i of x by v, tail drops
// the last byte of a post, and copy x a writes the bytes of x at the address
// a. cork and tail edit a post in place when nothing but the call holds it
// (argslone), and copy it otherwise.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primcats(hand p);  // the builtin cats
hand primcork(hand p);  // the builtin cork
hand primtail(hand p);  // the builtin tail
hand primcopy(hand p);  // the builtin copy

extern const primrow editrows[4];  // the family's rows for the registry
