// The builtin registry: every builtin name with its arity and implementation.
// Reset empties it; the next call of the accessor refills it.
//
// Families come from two places. Those of this folder are joined in prim.cpp,
// one line a family. Folders above this one (the C bindings in cbind/) may
// not be included from here, so their families come down: the engine's
// start-up (bootinit) hands each one to primlink, and every refill joins the
// linked families after this folder's own, in the order they were linked.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "terms/hand.h"

// A builtin: takes the whole saturated application, answers the result.
using primfunc = hand (*)(hand);

// One registry entry.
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

// The same for a whole row table.
template <size_t N>
void primjoin(primmap& m, const primrow (&rows)[N]) {
  primjoin(m, rows, N);
}

// Adds a family from a folder above to the families every refill joins, and
// empties the registry so that the next accessor call takes it in. The rows
// must live as long as the process; a table linked twice is joined once.
void primlink(const primrow* rows, size_t count);

// The same for a whole row table.
template <size_t N>
void primlink(const primrow (&rows)[N]) {
  primlink(rows, N);
}
