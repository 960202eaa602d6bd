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

hand listnull();  // the empty list, a new leaf "()"
hand listunit(hand x);  // the list of x alone
hand listjoin(hand q, hand r);  // the union of two lists, sorted, without repeats
bool listhave(hand q, hand x);  // some head of q has x's text
hand listputs(hand q, hand x);  // q with x in its place; q itself when x's text is there
int64_t listsize(hand q);  // the number of names
hand listdrop(hand q, hand x);  // q without the head of x's text; q itself when there is none
std::string listshow(hand q);  // the names in order, parenthesised and blank-separated

// Trees of nested lists back into zits strings: "K" is the empty list and
// J a b the list a with the element b (itself such a tree) appended; the zits
// leaf of such a tree, "Z" for any other term.
hand listshot(hand p);
