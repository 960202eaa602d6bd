/*
 * Checks a colour number, then gives its escape or the number itself.
 */
#include "bytes/rgbe.h"

#include "host/must.h"

bool rgbesane(int64_t u) { return u >= 1 && u <= 3; }

void rgbemust(int64_t u) { MUST(rgbesane(u)); }

std::string rgbetext(int64_t u) {
  rgbemust(u);
  // Numbers start at 1, so 3 picks index 2.
  return std::string("\x1b") + "rgy"[u - 1];
}

int64_t rgbecode(int64_t u) {
  rgbemust(u);
  return u;
}
