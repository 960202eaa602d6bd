// The leaf pool: one shared leaf per text, held in the process-wide map pool.
#pragma once

#include "terms/hand.h"

// q with every leaf replaced by the pooled leaf of the same whole text; the
// first leaf met with a new text (right sides before left sides) is pooled.
// Applications are rebuilt as new, unanalysed nodes.
hand leafpool(hand q);
