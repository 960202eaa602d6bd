// Real leaves: a blank and the 8 bytes of a double, least significant first.
#pragma once

#include <cstdint>

#include "terms/hand.h"

bool truesane(hand p);
void truemust(hand p);
double truedubl(hand p);
uint64_t trueword(hand p);
hand truemake(double x);
hand truezero();
hand truenann();
hand truetext(hand p);
hand truebool(hand p);

// A number of kind 'e', 'i' or 'o' as a real (a real is itself); the fatal
// report "truecast" for any other kind.
hand truecast(hand p);
// The dyadic number exactly equal to a real; the void "00" for -0.0, the
// infinities and the not-a-numbers.
hand truedyad(hand p);
