// Text arguments of C calls: a post gives its bytes, a zits its bracket text
// with the outer brackets (flattened into one leaf first), an integer the C
// string at that address. The text ends at the first NUL byte.
#pragma once

#include "terms/hand.h"

// The value can give a C text: a post, an integer that can be read, a zits.
bool textlike(hand p);

// A C text and the node it points into. The pointer stays valid while the
// caller keeps `keep`, which holds the flattened leaf of a zits that was built
// by appending; keep it until the C call has returned.
struct textcptr {
  hand keep;
  const char* text;
};

// Callers test textlike first: any other value fails the assertion "m=='a'".
textcptr textcstr(hand p);
