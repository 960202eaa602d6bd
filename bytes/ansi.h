// ansi: the terminal's colour parameters.
#pragma once

#include <cstdint>

// The foreground parameter of the colour index b: 30 to 37 for the normal
// colours 0 to 7, 90 to 97 for the bright ones 8 to 15.
int64_t ansifore(unsigned char b);
