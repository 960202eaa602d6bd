// list: name lists, and the trees of nested lists that zits strings are
// taken apart into.
//
// Name lists: sorted sets of names as terms. A list is a right-nested chain
// of applications (head rest) ended by a leaf, the empty list being "()";
// heads are leaves in strictly ascending byte order of their texts. Lists are
// persistent: results share every unchanged rest and every head node.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

hand listnull();
hand listunit(hand x);
hand listjoin(hand q, hand r);
bool listhave(hand q, hand x);
hand listputs(hand q, hand x);
int64_t listsize(hand q);
hand listdrop(hand q, hand x);
std::string listshow(hand q);

// Trees of nested lists back into zits strings: "K" is the empty list and
// J a b the list a with the element b (itself such a tree) appended; the zits
// leaf of such a tree, "Z" for any other term.
hand listshot(hand p);
