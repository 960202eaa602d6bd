#include "reader/cell.h"

#include <cstdint>
#include <cstring>

#include "host/must.h"

bool cellsane(const char* u) { return u != nullptr && u[0] != 0; }

std::string cellstrg(const char* u) {
  MUST(cellsane(u), "cellsane(u)");
  return std::string(u);
}

// A heap text ends at its first NUL, so the string must hold none (checked
// from the last byte to the first). An empty string gives an empty heap text,
// which is not a cell.
char* cellmake(const std::string& s) {
  for (int64_t i = int64_t(s.size()) - 1; i >= 0; --i) MUST(s[size_t(i)] != 0, "u[i]");
  return strdup(s.c_str());
}
