// Bit sequences: a finite list of bits packed into one strn under an end
// marker. Element i is bit i, the marker is the highest set bit, and no NUL
// byte follows the byte that holds it; the single byte 0x01 is the empty
// sequence.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

bool bitssane(const std::string& u);  // u is a bit sequence: not empty, its last byte not NUL
void bitsmust(const std::string& u);  // asserts "bitssane(u)"
int64_t bitssize(const std::string& b);  // the number of elements
bool bitsgetb(int64_t a, const std::string& b);  // element a; asserts "a>=0", "a<bitssize(b)"
void bitspush(std::string& b, bool x);  // appends x in place
std::string bitsjoin(const std::string& b, const std::string& c);  // b's elements, then c's
std::string bitsflip(const std::string& b);  // the elements reversed
hand bitslist(const std::string& b);  // the list of booleans J e0 (J e1 ... K)
std::string bitstext(const std::string& b);  // the elements as "1" and "0"

// The number literal whose code is the bit array n; "" when n is zero. The
// three are one operation (dgtsdeco of values/dgts.h).
std::string bitsdeci(const std::string& n);
std::string bitsdecb(const std::string& n);  // the same
std::string bitsdecc(const std::string& n);  // the same
