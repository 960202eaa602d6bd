// The run loop of the compiled machine: runs the code that moldmain made of
// the main expression applied to its argument, on a stack of slots and an
// explicit stack of frames (no native recursion), and answers the normal
// form as the reference machine would hold it, or the cycle marker of a
// constant entered again while it was being computed.
#pragma once

#include "engine/mold.h"
#include "terms/hand.h"

hand spinnorm(code* entry);  // the normal form of the compiled main expression
