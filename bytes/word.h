// word: 64-bit patterns (logical shifts).
#pragma once

#include <cstdint>
#include <string>

bool wordgetb(int64_t i, uint64_t w);             // bit i; false for i outside 0..63
uint64_t wordsetb(int64_t i, bool x, uint64_t w); // asserts "a>=0", "a<64"
double worddubl(uint64_t w);                      // the double with this bit pattern
std::string wordtext(uint64_t w);                 // "%lld" of w read as signed
int64_t wordnibl(uint64_t w, int64_t n);          // 4-bit group n from the top; 0 for n outside 0..15
std::string wordfour(uint32_t v);                 // the 4 raw bytes of v in memory order
std::string wordbits(uint64_t w);                 // char i is '1' when w >> i is not zero
// The four fields of a packed word, each shifted down to bit 0:
uint64_t wordflda(uint64_t w);  // bits 0 to 29
uint64_t wordfldb(uint64_t w);  // bits 30 to 59
uint64_t wordfldc(uint64_t w);  // bits 60 and 61
uint64_t wordfldd(uint64_t w);  // bits 62 and 63
