// Real leaves: a blank and the 8 bytes of a double, least significant first.
#pragma once

#include <cstdint>

#include "terms/hand.h"

bool truesane(hand p);  // the text begins with a blank
void truemust(hand p);  // asserts "truesane(p)"
double truedubl(hand p);  // the double
uint64_t trueword(hand p);  // its bit pattern
hand truemake(double x);  // the real leaf of x
hand truezero();  // the real leaf of +0.0
hand truenann();  // the real leaf of a not-a-number
hand truetext(hand p);  // the zits of the "%e" text
hand truebool(hand p);  // the tree of its bits

// A number of kind 'e', 'i' or 'o' as a real (a real is itself); the fatal
// report "truecast" for any other kind.
hand truecast(hand p);
// The dyadic number exactly equal to a real; the void "00" for -0.0, the
// infinities and the not-a-numbers.
hand truedyad(hand p);
