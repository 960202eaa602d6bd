// The reduction machine. Its state is one term (k e): a continuation k applied
// to the current expression e. A continuation is the leaf "I" or a frame
// ((B k') u), u being (T x) for a pending argument x, a function part waiting
// for its argument, or a lambda waiting for a let's value.
#pragma once

#include <cstdint>

#include "terms/hand.h"

hand evalnorm(hand e);  // the normal form of a closed term
hand evalloop(hand state);  // steps a state until its continuation is "I" and its expression is done
hand evalstep(hand state);  // one step of the machine
hand evalfire(hand state);  // contracts the saturated application at the head of the state

// The runner of the signal slots (bothhook): the handler term applied to the
// natural g, reduced, the result dropped.
void evalsign(const hand& handler, int32_t g);
