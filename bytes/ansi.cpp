/*
 * Adds 30 to indices below 8 and 82 to the others, so 7 gives 37 and 8 gives 90.
 */
#include "bytes/ansi.h"

int64_t ansifore(unsigned char b) { return b < 8 ? 30 + b : 82 + b; }
