// Integers of the compiled machine too large for a small item: a sign and a
// magnitude in limbs of nine decimal digits, least significant first, held
// in an object of kind ITEMHUGE. Every value stands for exactly the integer
// literal that the reference machine's builtins would make of it, so the
// arithmetic and comparison operators on integers can be taken here without
// building the literals; read-back writes the literal once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/item.h"
#include "terms/hand.h"

// The item of the integer whose decimal digits (no sign, no leading zero)
// are s[0..len), negative when neg: a small integer when it fits.
item hugeread(const char* s, size_t len, bool neg);
// The integer literal of a huge item.
hand hugeterm(const objc* o);
bool hugesane(item x);  // a huge integer

// The arithmetic operators on two integers (small or huge): '+' plus,
// '-' dash, '*' mult, '/' over, '%' cent. False when the operator is left to
// the builtin (a zero divisor, a division of two huge integers, a product
// too large to hold here).
bool hugecalc(char op, item a, item b, item& out);
// The order of two integers (small or huge): -1, 0 or 1.
int hugeordr(item a, item b);
