// Single bits of one byte, bit 0 the least significant.
#pragma once

#include <cstdint>

bool bytegetb(int64_t k, char c);
char bytesetb(int64_t a, bool b, char c);
