/*
 * Flushes standard output ahead of the report, so that earlier output is not lost in the abort.
 */
#include "host/must.h"

#include <cstdio>
#include <cstdlib>

void mustfail(const char* text, const char* file, int line) {
  std::fflush(stdout);
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", text, file, line);
  std::fflush(stderr);
  std::abort();
}
