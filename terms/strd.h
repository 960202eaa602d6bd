// One-character zits values: the byte that a value stands for, read from its
// first element.
#pragma once

#include "terms/hand.h"

bool strdsane(hand p);  // any zits value counts
void strdmust(hand p);  // asserts "strdsane(p)"
// The first element of the flat text: a character is itself, the groups
// "[p]", "[q]" and "[r]" (only their first letter is read) are newline, "["
// and "]", as is a bracket without partner; anything else and the empty value
// give "!".
char strdchar(hand p);
