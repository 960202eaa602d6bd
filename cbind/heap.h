// heap: the raw memory bindings. Blocks come from the C library's allocator
// and go back to it; the block functions are the library's. The loads and
// stores of 8, 16, 32 and 64 bits and bzero are computed here: they read and
// write at any alignment in this platform's byte order. Their address must be
// an integer that is not negative; addresses are not validated further.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primbzero(hand p);    // zeroes a2 bytes from a1, one at a time; a2 negative as a signed word answers "Z"
hand primcalloc(hand p);   // a zeroed block of a1 elements of a2 bytes; 0 when none
hand primfree(hand p);     // gives the block a1 back; 0 does nothing
hand primgets(hand p);     // the 4 bytes at a1, signed
hand primgett(hand p);     // the 2 bytes at a1, unsigned
hand primgetu(hand p);     // the 4 bytes at a1, unsigned
hand primgetv(hand p);     // the 2 bytes at a1, signed
hand primgetw(hand p);     // the 8 bytes at a1, signed
hand primgetx(hand p);     // the byte at a1, unsigned
hand primgety(hand p);     // the byte at a1, signed
hand primgetz(hand p);     // the 8 bytes at a1, signed, as getw
hand primmalloc(hand p);   // a block of a1 bytes; 0 when none
hand primmemchr(hand p);   // the address of the first byte a2 in a3 bytes from a1; 0 when none
hand primmemcmp(hand p);   // the order of a3 bytes at a1 and at a2
hand primmemcpy(hand p);   // copies a3 bytes from a2 to a1; answers a1
hand primmemmove(hand p);  // the same for areas that may overlap
hand primmemset(hand p);   // sets a3 bytes from a1 to the byte a2; answers a1
hand primrealloc(hand p);  // the block a1 resized to a2 bytes; 0 when none (a1 then stays)
hand primsett(hand p);     // stores the low 16 bits of a2 at a1
hand primsetu(hand p);     // stores the low 32 bits of a2 at a1
hand primsetw(hand p);     // stores the 64-bit word of a2 at a1
hand primsetx(hand p);     // stores the low 8 bits of a2 at a1

// The family's rows, for the registry.
extern const primrow heaprows[22];
