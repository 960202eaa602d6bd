// rand: pseudo-random bits. randnext reads out the binary digits of two
// counters, lowest digit first; start-up sets the first counter's seed word.
#pragma once

#include <cstdint>

uint64_t* randseed();   // the seed word: 2 until start-up sets it to the calendar time
bool randnext();        // the next bit of the generator
int32_t randword();     // 31 bits of randnext, the first drawn in bit 0
bool randbool();        // the C library's rand() answers an odd number
uint64_t randwide();    // 64 bits of randbool, the first drawn in bit 63
int64_t randbyte();     // the C library's rand() mod 255, plus 11: 11 to 265
