// base: the 64 digits of positions and post lengths. Value 0 is ',', 1 '_',
// then the letters and the capitals in alow order (r, u, s, t, v, w, z, x, y)
// around the ten digits.
#pragma once

#include <cstdint>

// The digit of each value 0 to 63.
inline constexpr char base[] = ",_abcdefghijklmnopqrustvwzxy0123456789ABCDEFGHIJKLMNOPQRUSTVWZXY";

bool basesane(int64_t u);  // 0 <= u < 64
void basemust(int64_t u);  // asserts "basesane(u)"
char basechar(int64_t u);  // the digit of value u
