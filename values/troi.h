// troi: byte strings that are not empty and do not end in a NUL byte, and a
// codec between integers and naturals (0, 1, 2, ... to 3, 5, 7, ...; -1, -2,
// ... to 4, 6, ...), all in wrapping 64-bit arithmetic.
#pragma once

#include <cstdint>
#include <string>

bool troisane(const std::string& t);  // t is not empty and does not end in NUL
void troimust(const std::string& t);  // asserts "troisane(t)"
int64_t troienco(int64_t z);  // the natural code of the integer z
int64_t troideco(int64_t n);  // the integer of the code n
int64_t troiincr(int64_t n);  // the code of the next integer
int64_t troidecr(int64_t n);  // the code of the previous integer
