// dyad: dyadic numbers, exact signed binary fractions of any size. A node is
// one when it is a leaf beginning "00", or ((J K) x) where x is a leaf
// beginning with '0' or again ((J K) y) for any y.
//
// Its payload D is its literal code divided by four: bit 0 the sign (1 = not
// negative), every bit i from 1 up a magnitude bit at position rageposn(i), so
// D with bit 0 set is the magnitude as a rake. D = 0 ("00") is the void, which
// absorbs every sum and converts to a not-a-number; D = 1 ("000") is zero;
// there is no negative zero.
//
// A list form with a malformed later cell or tail reads as the void payload;
// the sums and the negation answer "Z" for it and dyadreal gives +0.0.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

bool dyadsane(hand p);  // p is a dyadic number
void dyadmust(hand p);  // asserts "dyadsane(p)"
std::string dyadbits(hand p);  // the payload
hand dyadplus(hand a, hand b);  // a + b
hand dyaddash(hand a, hand b);  // a - b
hand dyadwave(hand a);  // -a
bool dyadbuck(hand a);  // not negative; false for the void
// The order of values, the void below every other number and not below itself.
bool dyadless(hand a, hand b);
bool dyadgteq(hand a, hand b);  // not dyadless(a, b)
// Remainder, product, quotient and power are not provided: each gives "Z".
hand dyadcent(hand a, hand b);
hand dyadmult(hand a, hand b);  // "Z"
hand dyadover(hand a, hand b);  // "Z"
hand dyadpowa(hand a, hand b);  // "Z"
// The value as a real, truncated toward zero; a not-a-number beyond a double's
// range (2^1024 and more, below 2^-1074) and for the void.
hand dyadreal(hand p);

// Payloads.
hand dyadleaf(const std::string& d);  // the canonical leaf
bool dyadvoid(const std::string& d);  // the void: no bit set
bool dyadzero(const std::string& d);  // zero: bit 0 alone
bool dyadposi(const std::string& d);  // not negative: bit 0
std::string dyadabso(const std::string& d);  // the magnitude, as a rake
std::string dyadnegt(const std::string& d);  // the negation; the void and zero unchanged
std::string dyadsign(bool s, const std::string& d);  // d with the sign s; the void and zero unchanged
std::string& dyadsetb(int64_t x, bool b, std::string& d);  // sets the bit of position x in place; returns d
std::string dyadaddx(const std::string& a, const std::string& b);  // the payload of the sum
