// Trees of nested lists back into zits strings: "K" is the empty list and
// J a b the list a with the element b (itself such a tree) appended. The
// name lists of the term store are another part of this module.
#pragma once

#include "terms/hand.h"

hand listshot(hand p);
