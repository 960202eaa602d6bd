// Fuzz target: bytes as a program, run as velk runs it (reset, load, check,
// the main expression applied to its argument under the step budget) on the
// reference machine and then on the compiled one, each rendering its report
// or result. Where neither ran out of steps and no answer holds an address,
// the two must show the same text: a difference ends the process. A reset
// afterwards must leave nothing of the program (fuzzdone).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzboot();
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzzpass refr = fuzzruns(text, progmach::refr);
  fuzzpass best = fuzzruns(text, progmach::best);
  if (!refr.spent && !best.spent && refr.fixed && refr.shown != best.shown) {
    std::fprintf(stderr, "The machines differ.\nreference: %s\ncompiled: %s\n", refr.shown.c_str(),
                 best.shown.c_str());
    std::abort();
  }
  fuzzdone();
  return 0;
}
