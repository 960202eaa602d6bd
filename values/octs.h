// Octets: one byte as J (J (J b0 b1) (J b2 b3)) (J (J b4 b5) (J b6 b7)) with
// bit leaves, b0 the least significant. The same three-level shape of pairs,
// under another head letter and with other leaves, spells the bytes of the
// tree views of reals.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

bool octstest(hand p);  // p is an octet
uint8_t octsbyte(hand p);  // the byte it spells
std::string octschar(hand p);  // that byte as a one-byte string

// ((X a) b) with X a leaf whose text begins with l.
bool octspair(const hand& p, char l);
// p is three levels of such pairs whose eight parts at the bottom pass part.
bool octsform(const hand& p, char l, bool (*part)(hand));
// Part i (0 to 7, from the left) at the bottom of such a tree.
hand octspart(const hand& p, int i);
