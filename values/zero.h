// The zero leaf: one process-wide handle of the leaf "0", made on first use
// and kept for the life of the process.
#pragma once

#include "terms/hand.h"

hand* zeroleaf();
