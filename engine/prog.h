// The program's way through the process-wide tables: reset, load, and the
// clipping of display texts for error records.
#pragma once

#include <cstdint>
#include <string>

#include "engine/note.h"
#include "terms/hand.h"

// Empties the definitions, the flags and the registry, refills the registry
// and stores the 50 rule table entries in the definitions under their bare names.
void progrset();

// Checks the brackets and commas of the raw text, gives every builtin a stub
// of its arity, then stores the main expression under the empty name and each
// later piece that has the shape of a definition under its name. The offset
// is added to every position recorded.
note progload(int64_t offset, std::string text);

// A display text of at most 56 bytes as it is; a longer one as its first 53
// bytes and "...".
std::string progclip(std::string text);

// The checker: "Empty" when the loaded definitions may run, else the first error.
note progchek();
// Checks, then reduces the main expression applied to the address of argv.
note progexec(char** argv);
// The stored result of a successful run.
hand progrslt();
// An older run step, without an argument.
note progolde();
