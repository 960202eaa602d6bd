// Machine doubles and their 64-bit patterns: bits 0-51 the mantissa field,
// 52-62 the biased exponent, 63 the sign. A real leaf is a blank followed by
// the 8 pattern bytes, least significant first.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

hand realleaf(double x);  // the real leaf of x
std::string realbyte(double x);  // x's 8 bytes in memory order
uint64_t realword(double x);  // x's bit pattern
int64_t realexpo(double x);  // the biased exponent field
bool realmant(int64_t q, double x);  // mantissa bit q, 0 <= q <= 51
bool realgetb(int64_t a, double x);  // pattern bit a; false past 63
double realsetb(int64_t a, bool b, double x);  // x with pattern bit a set to b
double realsetw(int64_t a, bool b, double x);  // the same, a negative a counted from the top
double realsetx(int64_t a, bool b, double x);  // x with exponent bit a set to b
double realsete(int16_t q, double x);  // x with the exponent field q

bool realposi(double x);  // sign bit clear
bool realwild(double x);  // -0.0, infinities, not-a-numbers
bool realsane(double x);  // every other double
bool realnull(double x);  // +0.0 only
bool realsome(double x);  // neither zero
int64_t realrank(double x);  // the rank of a finite non-zero x

bool realnega(double x);  // the sign bit is set
uint64_t realfrac(double x);  // the mantissa field
std::string realtext(double x);  // the "%e" text
std::string realbits(double x);  // the 64 pattern bits as text, bit 0 first
double realtest();  // a fixed double with bits set in every field
void realdump();  // prints realbits of realtest() times 1, 2 and 3
