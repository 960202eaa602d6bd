// Position lists: the positions at which a text is cut, taken from the front
// (left-grouping readers, the loader) or from the back (right-grouping
// readers). The pieces handed out are views of the text.
#pragma once

#include <cstdint>
#include <list>
#include <string_view>

#include "reader/span.h"

typedef std::list<int64_t> bust;  // positions in ascending order

// The whole text when u is empty, else the text before the front position.
span busthead(const bust& u, const span& t);
std::string_view busthead(const bust& u, std::string_view t);  // the same on a plain text
// Removes the front position a; the text from a + 1 up to the new front
// position, or to the end when u is now empty.
span bustpops(bust& u, const span& t);
std::string_view bustpops(bust& u, std::string_view t);  // the same on a plain text
// The whole text when u is empty; else the text after the group that opens
// at the back position (after the position itself for a plain separator).
span bustrest(const bust& u, const span& t);
// Removes the back position e; the text before e when u is now empty, else
// the text strictly between the end of the group at the new back position
// and e.
span bustcuta(bust& u, const span& t);
// The inside of the group that opens at the back position (kept); the text
// after it when the byte there is no bracket.
span bustspan(const bust& u, const span& t);
bool bustnone(const bust& u);  // the list is empty
bool bustsome(const bust& u);  // the list is not empty
// The second position; d when u holds one. Asserts that u is not empty.
int64_t bustsecd(const bust& u, int64_t d);
