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
