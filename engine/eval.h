// The reduction machine. Its state is one term (k e): a continuation k applied
// to the current expression e. A continuation is the leaf "I" or a frame
// ((B k') u), u being (T x) for a pending argument x, a function part waiting
// for its argument, or a lambda waiting for a let's value.
#pragma once

#include <cstdint>

#include "terms/hand.h"

hand evalnorm(hand e);
hand evalloop(hand state);
hand evalstep(hand state);
hand evalfire(hand state);

// The runner of the signal slots (bothhook): the handler term applied to the
// natural g, reduced, the result dropped.
void evalsign(const hand& handler, int32_t g);
