// The builtin registry: every builtin name with its arity and implementation.
// Reset empties it; the next call of the accessor refills it.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "terms/hand.h"

// A builtin: takes the whole saturated application, answers the result.
using primfunc = hand (*)(hand);

struct primslot {
  unsigned char arit;  // 0 to 7
  primfunc func;
};

// std::string orders its bytes as unsigned char, so "_" comes before the
// letters and a name before every longer name that it begins.
using primmap = std::map<std::string, primslot>;

// One row of a family's table.
struct primrow {
  const char* name;
  unsigned char arit;
  primfunc func;
};

// The process-wide registry, filled whenever it is found empty.
primmap& primtabl();

// Stores the rows of one family, each replacing an entry of the same name.
void primjoin(primmap& m, const primrow* rows, size_t count);

template <size_t N>
void primjoin(primmap& m, const primrow (&rows)[N]) {
  primjoin(m, rows, N);
}
