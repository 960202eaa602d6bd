// The program's way through the process-wide tables, one file a job:
// progload.cpp reset and load (and the clipping of display texts for error
// records), progchek.cpp the checker, proglays.cpp the record layouts,
// progexec.cpp the run.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "reader/note.h"
#include "terms/hand.h"

// Empties the definitions, the flags and the registry, refills the registry
// and stores the 50 rule table entries in the definitions under their bare names.
void progrset();
// The rule table's entries in their order, each name with its body.
std::vector<std::pair<std::string, hand>> progrule();

// Checks the brackets and commas of the raw text, gives every builtin a stub
// of its arity, then stores the main expression under the empty name and each
// later piece that has the shape of a definition under its name. The offset
// is added to every position recorded.
note progload(int64_t offset, std::string text);

// A display text of at most 56 bytes as it is; a longer one as its first 53
// bytes and "...".
std::string progclip(std::string text);

// The record layouts of this platform as the memory builtins see them, the
// text of the definition "_": "[" + one entry per type + "]".
std::string proglays();

// The checker: "Empty" when the loaded definitions may run, else the first error.
note progchek();
// The machine that runs a checked program: the best one for it (the compiled
// machine wherever it covers the program, chosen once after the checker), or
// the reference machine always.
enum class progmach { best, refr };

// Checks, then reduces the main expression applied to the address of argv on
// the machine chosen.
note progexec(char** argv, progmach mach);
// The normal form of the closed term e on the machine chosen; the cycle
// marker when a constant was entered again while it was being computed.
hand progruns(hand e, progmach mach);
// The stored result of a successful run.
hand progrslt();
// An older run step, without an argument.
note progolde();
