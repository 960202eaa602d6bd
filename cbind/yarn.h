// yarn: the string and number-parsing bindings. A text argument is a post,
// a zits (its bracket text, outer brackets included) or the integer address
// of a C text; a place the library writes into (a destination, a string to
// cut into tokens, an end-pointer or save-pointer slot of 8 bytes) is always
// an address of the program's memory, and its size is the program's job.
// An address that a search answers into a text argument points into that
// value's own leaf. strtol, atol and strtoul read 64-bit longs here.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primatof(hand p);         // the double at the start of a1; 0.0 when none
hand primatoi(hand p);         // the int at the start of a1; 0 when none
hand primatol(hand p);         // the long at the start of a1; 0 when none
hand primstrcasecmp(hand p);   // the order of a1 and a2, letter case ignored
hand primstrcat(hand p);       // appends a2 to the text at a1; answers a1
hand primstrchr(hand p);       // the address of the first byte a2 in a1; 0 when none
hand primstrcmp(hand p);       // the order of a1 and a2
hand primstrcpy(hand p);       // copies a2 and its NUL to a1; answers a1
hand primstrdup(hand p);       // the address of a heap copy of a1, for free
hand primstrlen(hand p);       // the number of bytes of a1
hand primstrncasecmp(hand p);  // the order of at most a3 bytes of a1 and a2, case ignored
hand primstrncat(hand p);      // appends at most a3 bytes of the text at a2 to a1; answers a1
hand primstrncmp(hand p);      // the order of at most a3 bytes of a1 and a2
hand primstrncpy(hand p);      // copies a3 bytes from the text at a2 to a1, NUL-padded; answers a1
hand primstrnlen(hand p);      // the number of bytes of a1, at most a2
hand primstrpbrk(hand p);      // the address of the first byte of a1 in the set a2; 0 when none
hand primstrrchr(hand p);      // the address of the last byte a2 in a1; 0 when none
hand primstrspn(hand p);       // the length of the start of a1 made of bytes of a2
hand primstrstr(hand p);       // the address of the first a2 inside a1; 0 when none
hand primstrtod(hand p);       // the double at the start of a1; its end stored at a2 unless 0
hand primstrtok(hand p);       // the next token of the string at a1 (0: go on with the last), cut by a2
hand primstrtok_r(hand p);     // the same, with the position kept in the slot at a3
hand primstrtol(hand p);       // the long at the start of a1 in the base a3; end stored at a2
hand primstrtoul(hand p);      // the unsigned long in the base a3, as a natural; end stored at a2

// The family's rows, for the registry.
extern const primrow yarnrows[24];
