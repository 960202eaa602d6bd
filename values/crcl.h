// Posts: counted byte strings in one leaf, "(" + the count in base digits,
// most significant first + ")" + the payload bytes (any bytes, NUL and ")"
// included; the count, never a search, gives the payload's length).
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

hand crclmake(std::string s);
bool crclsane(hand p);
void crclmust(hand p);
int64_t crclsize(hand p);
int64_t crclclos(hand p);
int64_t crclbody(hand p);
std::string crcltext(hand p);
bool crclnone(hand p);
bool crcllone(hand p);
int8_t crclbyte(int64_t l, hand p);
bool crcllthn(hand p, hand q);
bool crclgteq(hand p, hand q);
hand crclhead(hand p);
hand crcltail(hand p);
hand crclbits(hand p);
hand crclshow(hand p);
hand crcldeci(hand p);
