// rgbe: the colour numbers 1, 2 and 3, the classes of the nopq notation, and
// their escapes ESC "r", ESC "g" and ESC "y".
#pragma once

#include <cstdint>
#include <string>

bool rgbesane(int64_t u);         // u is 1, 2 or 3
void rgbemust(int64_t u);         // asserts "rgbesane(u)"
std::string rgbetext(int64_t u);  // the escape of u; asserts "rgbesane(u)"
int64_t rgbecode(int64_t u);      // u itself; asserts "rgbesane(u)"
