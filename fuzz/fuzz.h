// fuzz: what the libFuzzer targets share: start-up with the registry they
// run under, and the way of one program through reset, load, check and run,
// as the text velk would show for it.
#pragma once

#include <string>

#include "engine/prog.h"

// Starts the process once: the engine's start-up, then the fuzzing registry,
// in which the builtins that reach outside the process or into raw memory
// answer "Z" (fuzz.cpp lists which, and why).
void fuzzboot();

// A program reset, loaded and checked: the rendered report, or "No errors.".
std::string fuzzchek(const std::string& text);

// A program run as velk runs it, under the step budget, on the machine given.
struct fuzzpass {
  std::string shown;  // the rendered report, or the display text of the result
  bool spent;         // the budget ran out: what the run shows is no result
  bool fixed;         // nothing in the run shows an address, which differs from run to run
};
fuzzpass fuzzruns(const std::string& text, progmach mach);

// Resets, and ends the process when anything of the last program is still
// held: an object of the compiled machine, a pooled leaf, a kept value.
void fuzzdone();
