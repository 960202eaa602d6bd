// Two small texts of the byte views: the swap of NUL bytes and newlines, and
// the decimal text of a 32-bit integer.
#pragma once

#include <cstdint>
#include <string>

std::string textswap(std::string s);
std::string textintd(int32_t i);
