/*
 * Writes a position as five base-64 digits, filled from last to first because u % 64 yields the
 * lowest digit.
 */
#include "reader/site.h"

#include "host/must.h"
#include "bytes/base.h"

bool sitesane(int64_t u) { return u >= 0 && u <= SITENONE; }

bool sitemust(int64_t u) {
  MUST(sitesane(u));
  return true;
}

std::string sitetext(int64_t u) {
  if (u >= SITENONE) return "!!!!!";
  sitemust(u);
  std::string text(5, ',');
  for (int i = 4; i >= 0; --i) {
    text[i] = basechar(u % 64);
    u /= 64;
  }
  return text;
}
