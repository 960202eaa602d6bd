// Bit leaves of octets: a text beginning with "I" is the bit 1, with "H" the
// bit 0 (not the booleans: the bit 1 is "I", not "K").
#pragma once

#include <cstdint>

#include "terms/hand.h"

bool hilohigh(hand p);
uint64_t hilobitv(hand p, uint64_t v);
bool hilosane(hand p);
void hilomust(hand p);
