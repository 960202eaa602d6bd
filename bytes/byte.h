// Single bits of one byte, bit 0 the least significant.
#pragma once

#include <cstdint>

bool bytegetb(int64_t k, char c);  // bit k of c; false for k of 8 or more
char bytesetb(int64_t a, bool b, char c);  // c with bit a set to b; asserts "a>=0", "a<=7"
