// One byte of a real's tree: V (V (V b0 b1) (V b2 b3)) (V (V b4 b5) (V b6 b7))
// with booleans as leaves, b0 the least significant bit.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

bool resssane(hand p);  // p is such a byte tree
void ressmust(hand a);  // asserts "resssane(a)"
uint8_t ressbyte(hand p);  // the byte it spells
std::string resschar(hand p);  // that byte as a one-byte string
