/*
 * Swaps both bytes in one pass, so the length never changes.
 */
#include "bytes/line.h"

std::string linenuls(std::string s) {
  for (char& c : s) {
    if (c == 0)
      c = '\n';
    else if (c == '\n')
      c = 0;
  }
  return s;
}
