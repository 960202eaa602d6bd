// numb: sizes, counts and 32-bit values.
#pragma once

#include <cstdint>
#include <string>

int64_t numblogt(int64_t a);            // floor(log2 a); 0 for a below 2
int64_t numbhalf(int64_t n);            // largest power of two strictly below n; asserts "n>=2"
int64_t numbrest(int64_t n);            // n - numbhalf(n)
int64_t numbceil(int64_t q, int64_t r); // ceil(q / r); asserts "q>=0", "r>=0", "r>0"
std::string numbtext(int64_t a);        // "%lld"
std::string numbdeci(int32_t a);        // "%d"
bool numbbitt(int64_t i, int32_t b);    // (b >> i) mod 2 == 1: false for i outside 0..30 or b < 0
int64_t numbbits(int32_t a);            // significant bits of |a|
