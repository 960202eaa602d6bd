/*
 * Writes the tagged text by length, so NUL bytes in it survive, before mustfail aborts.
 */
#include "host/both.h"

#include <cstdio>

#include "host/must.h"

void bothfail(std::string text) {
  std::fwrite("QUOBFAIL: ", 1, 10, stdout);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fwrite("\n", 1, 1, stdout);
  std::fflush(stdout);
  mustfail("0", __FILE__, __LINE__);
}
