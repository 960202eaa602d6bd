// A 64-bit word as the tree of a real: three levels of V pairs above eight
// byte trees, byte 0 (the least significant) leftmost.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

bool restsane(hand p);  // p is such a word tree
void restmust(hand a);  // asserts "restsane(a)"
std::string restbyts(hand p);  // its 8 bytes, byte 0 first
uint64_t restword(hand p);  // the word, byte 0 least significant
double restdubl(hand p);  // the double of that bit pattern
