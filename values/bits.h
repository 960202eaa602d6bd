// Bit sequences: a finite list of bits packed into one strn under an end
// marker. Element i is bit i, the marker is the highest set bit, and no NUL
// byte follows the byte that holds it; the single byte 0x01 is the empty
// sequence.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

bool bitssane(const std::string& u);
void bitsmust(const std::string& u);
int64_t bitssize(const std::string& b);
bool bitsgetb(int64_t a, const std::string& b);
void bitspush(std::string& b, bool x);
std::string bitsjoin(const std::string& b, const std::string& c);
std::string bitsflip(const std::string& b);
hand bitslist(const std::string& b);
std::string bitstext(const std::string& b);

// The number literal whose code is the bit array n; "" when n is zero. The
// three are one operation (dgtsdeco of values/dgts.h).
std::string bitsdeci(const std::string& n);
std::string bitsdecb(const std::string& n);
std::string bitsdecc(const std::string& n);
