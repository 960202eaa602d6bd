// Opening brackets: "(", "[" and "{".
#pragma once

#include <cstdint>
#include <string>

bool liftsane(char u);
void liftmust(char u);

// Record layout entries "[" type slots "]", each slot "[" field "[" size "]]",
// a pad slot with an empty field name: inserts the field name of size i at
// offset h into entry k.
std::string liftslot(int64_t i, int64_t h, std::string name, std::string k);

// Length-prefixed records: a 32-bit number in memory order (4 bytes), the
// length of the first text plus 32 (1 byte), the first text, the same for the
// second text, then a bit sequence to the end. The texts are shorter than 64
// bytes, so each length byte is printable.
// The record of n, a, b and c; asserts "addrsane(u)" for n outside 0 to 2^30 - 1,
// "termsane(t)" for a text of 64 bytes or more and "bitssane(u)" for c.
std::string liftmake(int32_t n, const std::string& a, const std::string& b, const std::string& c);
int32_t liftnumb(const std::string& u);      // the number; asserts "cstrsize(u)>6"
std::string liftfrst(const std::string& r);  // the first text
std::string liftscnd(const std::string& r);  // the second text
std::string liftthrd(const std::string& r);  // the bit sequence after the texts
