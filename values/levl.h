// levl: level numbers; those above 999 run round in 1000..1023.
#pragma once

#include <cstdint>

uint64_t levlwrap(uint64_t a);              // (a - 999) mod 24 + 1000
uint64_t levlnext(uint64_t a, uint64_t b);  // the level after a and b
