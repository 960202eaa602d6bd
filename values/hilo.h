// Bit leaves of octets: a text beginning with "I" is the bit 1, with "H" the
// bit 0 (not the booleans: the bit 1 is "I", not "K").
#pragma once

#include <cstdint>

#include "terms/hand.h"

bool hilohigh(hand p);  // the text begins with "I"
uint64_t hilobitv(hand p, uint64_t v);  // v for the bit 1, else 0
bool hilosane(hand p);  // the text begins with "H" or "I"
void hilomust(hand p);  // asserts "hilosane(s)"
