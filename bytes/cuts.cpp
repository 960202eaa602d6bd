/*
 * Checks bytes by range, and formats a pointer in a stack buffer copied out as a string.
 */
#include "bytes/cuts.h"

#include <cstdio>

#include "host/must.h"

bool cutssane(unsigned char u) { return u == '\n' || (u >= 0x20 && u <= 0x7F); }

void cutsmust(unsigned char u) { MUST(cutssane(u)); }

std::string cutsaddr(const void* p) {
  char b[99];
  std::snprintf(b, sizeof b, "%p", p);
  return b;
}
