// long: signed 64-bit values (arithmetic shifts, truncating division).
#pragma once

#include <cstdint>
#include <string>

int64_t longabsv(int64_t a);          // |a|; the most negative value stays itself
std::string longbyts(int64_t a);      // the low 32 bits, least significant byte first
std::string longdeci(int64_t a);      // "%lli"
bool longgetb(int64_t i, int64_t a);  // (a >> i) mod 2 == 1: false for i outside 0..62 or a < 0
int64_t longsize(int64_t a);          // significant bits of |a|: 0 for 0, 64 for INT64_MIN
