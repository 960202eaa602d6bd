// Booleans: the leaves "K" (true) and "H" (false), told by the first byte of
// the text only; and the two small leaf makers of single bytes and strings.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

bool coolsane(hand p);
void coolmust(hand p);
bool coolbool(hand p);
uint64_t coolmask(hand b, uint64_t v);
hand coolleaf(char c);
hand coolstrg(std::string s);
std::string coolchar(char c);
