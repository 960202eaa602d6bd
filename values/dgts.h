// Number literals: k '0' characters followed by the decimal digits of a
// natural v (none when v is 0). k = 0 is the integer v, k = 1 the integer -v
// ("0" is zero, "0123" is -123), k >= 2 a dyadic number.
//
// The literal code of (k, v) is the natural (2v + 1) * 2^k - 1: from bit 0 up,
// k ones, a zero, then the bits of v. Read as a bit sequence (its top 1-bit the
// end marker) it is the literal's list of booleans, 1 as "K" and 0 as "H".
// This module also holds the conversions between literals and codes and the
// signed text arithmetic on integer literals, where a leading '0' is the
// minus sign.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

// A number literal: a text of decimal digits only, not empty.
bool dgtsform(const std::string& t);
bool dgtsseen(const char* t, size_t n);  // the same test on n bytes at t
// The code of a literal as a bit sequence (no trailing NUL byte). A text that
// is not a literal (empty, or holding a byte other than a digit) has no code:
// the answer is the empty string, which is no bit sequence.
std::string decibits(const std::string& t);
// The literal whose code is the bit array n; "" when n is zero (bitsdeci in
// values/bits.h is the same operation).
std::string dgtsdeco(const std::string& n);
// The code of a leaf's text: the empty sequence for a text beginning with 'K'.
std::string dgtscode(const std::string& u);

// A literal applied as a list: its first element ("K" when it begins with '0')
// and the literal of the remaining elements. Neither takes "" or "0". The
// rest is computed on the decimal text; a text that is no literal has no
// list, and its rest is "Z".
bool dgtsfrst(const std::string& u);
// The literal of the list without its first element; "Z" for no literal.
std::string dgtsrest(const std::string& u);

// Integer literals: "0", a text beginning 1 to 9, or '0' then 1 to 9. Only the
// first two bytes are tested.
bool dgtssane(const std::string& u);
void dgtsmust(const std::string& u);  // asserts "dgtssane(p)"
bool dgtsposi(const std::string& u);  // u is not negative
std::string dgtsnegt(const std::string& u);  // -u
// "0" for the magnitude "0", else r with s, or "0" + r without it.
std::string dgtssign(bool s, const std::string& r);
// The magnitude as a dcml: every leading '0' dropped, the rest reversed.
std::string dgtsdcml(const std::string& u);
hand dgtsnode(const std::string& u);  // a new leaf of u; asserts dgtssane
std::string dgtsaddx(const std::string& a, const std::string& b);  // a + b
std::string dgtshalf(const std::string& u);  // truncated toward zero
std::string dgtspowr(const std::string& a, const std::string& b);  // |a|^|b|
std::string dgtsdmax();  // the largest finite double, 309 digits
