/*
 * Finds separator bytes outside bracket groups by walking a span and jumping from each opening
 * bracket to its mate; the plain-text overloads build a span first.
 */
#include "reader/pars.h"

#include <string>
#include <vector>

#include "reader/lift.h"

namespace {

bool parsholds(const char* set, char c) {
  for (; *set; ++set) {
    if (*set == c) return true;
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Top-level cuts

bust parscuts(const span& t, const char* set) {
  bust u;
  for (int64_t i = 0; i < spansize(t); i = spanskip(t, i) + 1) {
    // Tested before the jump, so an opening bracket in the set, such as "{", is itself a cut.
    if (parsholds(set, t.text[i])) u.push_back(i);
  }
  return u;
}

bust parscuts(std::string_view text, const char* set) {
  std::vector<int64_t> gaps;
  return parscuts(spanmake(text, gaps), set);
}

int64_t parsfind(int64_t start, const span& t, const char* set) {
  MUST(start>=0);
  for (int64_t i = start; i < spansize(t); ++i) {
    char c = t.text[i];
    if (parsholds(set, c)) return i;
    // Lands on the closing bracket, which ++i then passes: in "(a,b),c" a search for "," from 0
    // goes to 4 and returns 5.
    if (liftsane(c)) i = spanskip(t, i);
  }
  return -1;
}

int64_t parsfind(int64_t start, std::string_view text, const char* set) {
  std::vector<int64_t> gaps;
  return parsfind(start, spanmake(text, gaps), set);
}

std::vector<std::string> parscons(std::string first, std::vector<std::string> rest) {
  rest.insert(rest.begin(), std::move(first));
  return rest;
}
