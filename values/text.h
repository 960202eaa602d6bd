// Two small texts of the byte views: the swap of NUL bytes and newlines, and
// the decimal text of a 32-bit integer. And the text views of a value: the
// bytes that a post, an integer (as the address of a NUL-terminated text) or
// a zits value of characters stands for.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

std::string textswap(std::string s);
std::string textintd(int32_t i);

bool textgood(hand p);
std::string textunes(hand p);  // requires textgood(p)
