// Booleans: the leaves "K" (true) and "H" (false), told by the first byte of
// the text only; and the two small leaf makers of single bytes and strings.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

bool coolsane(hand p);  // the text begins with "K" or "H"
void coolmust(hand p);  // asserts "coolsane(p)"
bool coolbool(hand p);  // true for "K"; asserts coolsane
uint64_t coolmask(hand b, uint64_t v);  // v when b is true, else 0
hand coolleaf(char c);  // a new leaf of the one byte c
hand coolstrg(std::string s);  // a new leaf of all the bytes of s
std::string coolchar(char c);  // the one-byte string of c
