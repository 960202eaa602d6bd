// A 64-bit word as the tree of a real: three levels of V pairs above eight
// byte trees, byte 0 (the least significant) leftmost.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

bool restsane(hand p);
void restmust(hand a);
std::string restbyts(hand p);
uint64_t restword(hand p);
double restdubl(hand p);
