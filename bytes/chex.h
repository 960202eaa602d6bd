// chex: hexadecimal digits.
#pragma once

#include <cstdint>

char chexchar(int64_t u);  // "0123456789ABCDEF"[u]; asserts "u>=0", "u<16"
bool chextest(char c);     // '0'-'9', 'A'-'F' or 'a'-'f'
char chexbyte(char c);     // the digit's value 0 to 15; otherwise the fatal report "chexbyte"
