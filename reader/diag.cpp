/*
 * Builds a note that carries the kind and position both as separate values and inside its message.
 */
#include "reader/diag.h"

#include "reader/site.h"

note diagmake(const std::string& kind, int64_t position, const std::string& words) {
  return notemake("", kind, kind + "[" + sitetext(position) + "]" + words, position);
}
