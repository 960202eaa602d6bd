// rage: the bit indices of signed binary positions. Position x (weight 2^x)
// has index 2x+1 when x >= 0 and -2x when x < 0, so odd indices hold the
// integer part, even indices from 2 up the fraction, and index 0 none.
#pragma once

#include <cstdint>

int64_t rageindx(int64_t x);  // the index of position x
int64_t rageposn(int64_t i);  // asserts "ragesane(u)"
int64_t ragedown(int64_t i);  // the index of the next lower position
int64_t rageupwd(int64_t i);  // the index of the next higher position
bool ragesane(int64_t i);  // i > 0
void ragemust(int64_t i);  // asserts "ragesane(u)"
