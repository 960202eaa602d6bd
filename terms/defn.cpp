#include "terms/defn.h"

#include <cstddef>

#include "bytes/alow.h"

// Finds the head: the name runs from i to j, and k is the first byte after it
// that is neither a blank nor a newline. The scans stop at the NUL after the
// last byte, which is none of those. False when there is no such head.
static bool defnhead(const std::string& text, size_t& i, size_t& j, size_t& k) {
  i = 0;
  while (text[i] == ' ') ++i;
  j = i;
  while (alowtest(text[j])) ++j;
  k = j;
  while (text[k] == ' ' || text[k] == '\n') ++k;
  return j > i && text[k] == '\\';
}

std::string defnname(const std::string& text) {
  size_t i, j, k;
  return defnhead(text, i, j, k) ? text.substr(i, j - i) : std::string();
}

std::string defnbody(const std::string& text) {
  size_t i, j, k;
  return defnhead(text, i, j, k) ? text.substr(k + 1) : std::string();
}

bool defnsome(const std::string& text) { return !defnname(text).empty(); }
