// rune: the character class bindings. A code is an integer whose low 32 bits
// go to the C library as an int. The library's classes are defined on EOF
// (-1) and the codes 0 to 255 only, so only those reach it: outside them the
// predicates answer false and tolower and toupper give the code back
// unchanged. isascii and toascii are computed here.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primisalnum(hand p);  // a letter or a digit
hand primisalpha(hand p);  // a letter
hand primisascii(hand p);  // the low 32 bits, unsigned, below 128
hand primisblank(hand p);  // a blank or a tab
hand primisdigit(hand p);  // a decimal digit
hand primisgraph(hand p);  // printable, not a space
hand primislower(hand p);  // a lower-case letter
hand primisprint(hand p);  // printable, the space included
hand primispunct(hand p);  // printable, neither a space nor alphanumeric
hand primisspace(hand p);  // white space
hand primisupper(hand p);  // an upper-case letter
hand primtoascii(hand p);  // the whole 64-bit word AND 127
hand primtolower(hand p);  // the lower-case letter of an upper-case one
hand primtoupper(hand p);  // the upper-case letter of a lower-case one

// The family's rows, for the registry.
extern const primrow runerows[14];
