// The run loop of the compiled machine: runs the code that moldmain made of
// the main expression applied to its argument, on a stack of slots and an
// explicit stack of frames (no native recursion), and answers the normal
// form as the reference machine would hold it, or the cycle marker of a
// constant entered again while it was being computed.
#pragma once

#include <cstdint>

#include "engine/mold.h"
#include "terms/hand.h"

hand spinnorm(code* entry);  // the normal form of the compiled main expression

// The runner of the signal slots (bothhook) while the compiled machine runs:
// the handler term applied to the natural g, reduced by the compiled machine
// (by the reference machine when the compiler does not cover it), the result
// dropped.
void spinsign(const hand& handler, int32_t g);
