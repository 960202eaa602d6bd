// ntgr: exact integers of any size. A value is an integer in one of these forms:
//   a leaf beginning with 'K' (zero, the empty list), the leaf "0",
//   a leaf '0' then a byte other than '0' (minus the rest: "0123" is -123),
//   a leaf beginning with '1' to '9',
//   a list of boolean cells (J b) rest, ended by K or a number literal, that
//   spells an integer's literal code (J H K is 1, J K (J H K) is -1).
// The canonical form is the decimal leaf; every result is one, except that
// negation keeps a list a list and K itself.
//
// The form test looks at the first bytes and the first cell or two only, so
// values pass it that cannot be read: a later cell that is no cell, a tail
// that is no literal, a digit leaf with other bytes, and lists whose code is
// a dyadic literal (J K K spells "00"). One reading decides them all
// (ntgrread): arithmetic on them answers "Z", conversions give 0, and
// comparisons read them as zero.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

bool ntgrsane(const hand& p);  // p has the form of an integer
void ntgrmust(const hand& p);  // asserts "ntgrsane(p)"
bool ntgrposi(const hand& p);  // p is not negative
hand ntgrmagn(const hand& p);  // the magnitude
bool ntgrnull(const hand& p);  // a leaf beginning with "K", or "0"
hand ntgrmake(int64_t x);  // the canonical leaf of x
// True when u is an integer leaf whose value fits a signed 64-bit word (a
// leaf beginning with 'K', "0", or a decimal leaf of at most 19 digits
// after an optional minus "0"), with the value in v; false for every other
// node, the lists and the leaves of other bytes included.
bool ntgrfits(const node* u, int64_t& v);
int64_t ntgrword(const hand& p);  // the low 64 bits, two's complement
int64_t ntgrvalu(const hand& p);  // the low 64 bits
char* ntgrptrb(const hand& p);  // the low 64 bits read as an address
char* ntgrptra(const hand& p);  // the same, read from ntgrvalu
std::string ntgrtext(const hand& p);  // the canonical decimal text
std::string ntgrbits(const hand& p);  // "" for a list with a malformed cell or tail
std::string ntgrdcml(const hand& p);  // the magnitude as a dcml
bool ntgreven(const hand& p);  // p is even
hand ntgrreal(const hand& p);  // the nearest real

// The canonical decimal literal of any term that can be read as an integer,
// "" for every other term. ntgrgood tells the same without the decimal text.
std::string ntgrread(const hand& p);
bool ntgrgood(const hand& p);  // p can be read (ntgrread gives a text)
// Walks the cells (J b) rest of a list from the front: bits gets one byte 0 or
// 1 per cell, tail the leaf that ends the chain. False at the first
// application that is no cell (b must be a leaf beginning with 'K' or 'H').
bool ntgrcell(const hand& p, std::string& bits, hand& tail);
// The literal code of a leaf or a list of cells as a bit sequence, the one
// reading of every bit list; false when a cell is malformed or the tail has no
// code.
bool ntgrcode(const hand& p, std::string& n);

// Arithmetic and comparison; q is the left operand. A zero divisor and an
// operand that cannot be read give the leaf "Z".
hand ntgrplus(const hand& q, const hand& r);
hand ntgrsubt(const hand& q, const hand& r);  // q - r
hand ntgrnegt(const hand& q);  // -q, a list kept a list
hand ntgrmult(const hand& q, const hand& r);  // q * r
hand ntgrquot(const hand& q, const hand& r);  // truncated toward zero
hand ntgrmodu(const hand& q, const hand& r);  // with the sign of r
hand ntgrpowr(const hand& q, const hand& r);  // "0" for a negative r
bool ntgrless(const hand& q, const hand& r);  // q < r
bool ntgrgteq(const hand& q, const hand& r);  // q >= r
