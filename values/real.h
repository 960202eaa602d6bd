// Machine doubles and their 64-bit patterns: bits 0-51 the mantissa field,
// 52-62 the biased exponent, 63 the sign. A real leaf is a blank followed by
// the 8 pattern bytes, least significant first.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

hand realleaf(double x);
std::string realbyte(double x);
uint64_t realword(double x);
int64_t realexpo(double x);
bool realmant(int64_t q, double x);
bool realgetb(int64_t a, double x);
double realsetb(int64_t a, bool b, double x);
double realsetw(int64_t a, bool b, double x);
double realsetx(int64_t a, bool b, double x);
double realsete(int16_t q, double x);

bool realposi(double x);  // sign bit clear
bool realwild(double x);  // -0.0, infinities, not-a-numbers
bool realsane(double x);  // every other double
bool realnull(double x);  // +0.0 only
bool realsome(double x);  // neither zero
int64_t realrank(double x);

bool realnega(double x);
uint64_t realfrac(double x);
std::string realtext(double x);
std::string realbits(double x);
double realtest();
void realdump();
