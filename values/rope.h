// Byte ropes: a leaf beginning with "Z" (no bytes), an octet (one byte), or
// J a b of two ropes (the bytes of a, then those of b). Read without native
// recursion, so ropes of any depth come back.
#pragma once

#include <string>

#include "terms/hand.h"

bool ropetest(hand p);  // p is a byte rope
std::string ropetext(hand p);  // its bytes
hand ropenode(hand p);  // the post of its bytes
