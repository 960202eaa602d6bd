// cite: the operator characters and a code of sixteen letters.
#pragma once

#include <cstdint>

// The 27 operator characters that may head a definition written in square
// brackets.
inline constexpr char song[] = "{,}~!@#$%^&*<>-|+/=\\.`'\":;?";

bool citelist(char c);     // one of song
bool citesane(char c);     // 'c' to 'r'
void citemust(char c);     // asserts "citesane(u)"
int64_t citevalu(char c);  // c - 'c'
