// Fuzz target: bytes as program text through reset, load and check, and the
// rendering of the report. Every input resets first, as velk does once, and
// the reset after it must leave nothing of it (fuzzdone).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzboot();
  fuzzchek(std::string(reinterpret_cast<const char*>(data), size));
  fuzzdone();
  return 0;
}
