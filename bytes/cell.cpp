#include "bytes/cell.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "host/must.h"

bool cellsane(const char* u) { return u != nullptr && u[0] != 0; }

void cellmust(const char* u) { MUST(cellsane(u)); }

std::string cellstrg(const char* u) {
  cellmust(u);
  return std::string(u);
}

char* cellcopy(const char* u) {
  cellmust(u);
  return strdup(u);
}

void cellfree(char* u) {
  cellmust(u);
  std::free(u);
}

uint64_t cellsize(const char* u) {
  cellmust(u);
  return std::strlen(u);
}

char* celldupl(const char* u) {
  MUST(u[0]);
  return strdup(u);
}

// A heap text ends at its first NUL, so the string must hold none (checked
// from the last byte to the first). An empty string gives an empty heap text,
// which is not a cell.
char* cellmake(const std::string& s) {
  for (int64_t i = int64_t(s.size()) - 1; i >= 0; --i) MUSTSAY(s[size_t(i)] != 0, "u[i]");
  return strdup(s.c_str());
}

std::string cellline(const char* u) {
  std::string s(u);
  for (char& c : s)
    if (c == '\n') c = 0;
  return s;
}
