// addr: 30-bit addresses held in signed 32-bit values.
#pragma once

#include <cstdint>

bool addrsane(int32_t u);     // 0 <= u <= 0x3FFFFFFF
void addrmust(int32_t u);     // asserts "addrsane(u)"
int32_t addrvalu(int32_t u);  // u unchanged
