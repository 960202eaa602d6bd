// The reduction machine. Its state is one term (k e): a continuation k applied
// to the current expression e. A continuation is the leaf "I" or a frame
// ((B k') u), u being (T x) for a pending argument x, a function part waiting
// for its argument, or a lambda waiting for a let's value.
#pragma once

#include <cstdint>
#include <vector>

#include "terms/hand.h"

hand evalnorm(hand e);  // the normal form of a closed term
// Makes the machine's own leaves anew, unanalysed: reset runs it, so that no
// analysis made under one program's definitions reaches the next.
void evalwipe();
hand evalloop(hand state);  // steps a state until its continuation is "I" and its expression is done
hand evalstep(hand state);  // one step of the machine
hand evalfire(hand state);  // contracts the saturated application at the head of the state
// A definition body with its leading lambdas applied, each parameter taking
// the argument in its place; args run from the last argument to the first, as
// a walk down the spine finds them. Asserts "keys.begin()==keys.end()" when
// they are not as many as the parameters.
hand evalbind(hand body, const std::vector<hand>& args);

// The runner of the signal slots (bothhook): the handler term applied to the
// natural g, reduced, the result dropped.
void evalsign(const hand& handler, int32_t g);
