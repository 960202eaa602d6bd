// One byte of a real's tree: V (V (V b0 b1) (V b2 b3)) (V (V b4 b5) (V b6 b7))
// with booleans as leaves, b0 the least significant bit.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

bool resssane(hand p);
void ressmust(hand a);
uint8_t ressbyte(hand p);
std::string resschar(hand p);
