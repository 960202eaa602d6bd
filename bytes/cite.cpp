/*
 * Looks a byte up in song without its closing NUL, and maps 'c' to 'r' onto 0 to 15.
 */
#include "bytes/cite.h"

#include <cstddef>

#include "host/must.h"

bool citelist(char c) {
  for (size_t k = 0; k < sizeof song - 1; k++)
    if (song[k] == c) return true;
  return false;
}

bool citesane(char c) { return c >= 'c' && c <= 'r'; }

void citemust(char c) { MUSTSAY(citesane(c), "citesane(u)"); }

int64_t citevalu(char c) {
  citemust(c);
  return c - 'c';
}
