// ords: bit lists, every value of the bits kind in its general form: the leaf
// "K" (the empty list), a number literal (the list of its literal code), or
// cells ((J b) rest) of a boolean b ("K" 1, "H" 0) and a bit list rest.
//
// A list whose later cell is no such cell, or whose tail is neither "K" nor a
// literal, has no code: ordsbits gives the empty string, ordstext the empty
// text, the operations that make a leaf give "Z" and ordsgetb false.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

bool ordssane(hand p);  // the outermost form only
void ordsmust(hand p);  // asserts "ordssane(p)"
std::string ordsbits(hand p);  // the code as a bit sequence; "" for no code
std::string ordstext(hand p);  // the canonical literal
std::string ordsshow(hand p);  // the same as ordstext
hand ordsjoin(hand q, hand r);  // q's elements, then r's
hand ordsrevs(hand p);  // the elements reversed, as a literal
bool ordsgetb(int64_t o, hand p);  // element o; true at the end marker
hand ordspost(hand p);  // the post whose bytes the list encodes
hand ordsntrl(hand p);  // the tree of the natural code - 1
