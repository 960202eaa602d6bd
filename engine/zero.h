// The zero leaf: one process-wide handle of the leaf "0", made on first use
// and kept for the life of the process.
#pragma once

#include <cstdint>

#include "terms/hand.h"

hand* zeroleaf();  // the process-wide handle of the leaf "0"

// The zero leaf applied to the integer x and reduced; the result must be an
// integer, whose machine value is returned.
int64_t zerocall(int64_t x);
