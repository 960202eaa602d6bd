#include "reader/pars.h"

#include <string>
#include <vector>

#include "bytes/char.h"
#include "host/must.h"
#include "reader/diag.h"
#include "reader/fall.h"
#include "reader/lift.h"
#include "reader/nchr.h"
#include "reader/site.h"

// ---------------------------------------------------------------------------
// Bracket mates

// The index of the bracket that matches the one at init, or init when the
// byte there is no bracket. From a square bracket only square brackets count;
// from any other "(" and "{" open and ")" and "}" close alike, and a square
// group met on the way is skipped whole. The scan runs right from an opening
// bracket and left from a closing one.
//
// Callers pass balanced text. On anything else the scan ends through a failed
// assertion rather than leave the text or come back into a square group it has
// already passed (which would loop): going right it may only meet the "[" of a
// square group, going left only its "]".
int64_t parsmate(std::string_view hero, int64_t init) {
  MUST(init>=0);
  MUSTSAY(init < int64_t(hero.size()), "init<hero.size()");
  char c = hero[size_t(init)];
  if (!nchrsane(c)) return init;
  bool square = c == '[' || c == ']';
  int64_t step = liftsane(c) ? 1 : -1;
  int64_t stck = 0;
  int64_t i = init;
  for (;;) {
    MUST(stck>=0);
    MUST(i>=0);
    MUST(i < int64_t(hero.size()));
    char d = hero[size_t(i)];
    int64_t delta = 0;
    if (square) {
      if (d == '[') delta = 1;
      else if (d == ']') delta = -1;
    } else if (d == '[' || d == ']') {
      MUST(liftsane(d)==(step>0));
      i = parsmate(hero, i) + step;
      continue;
    } else if (d == '(' || d == '{') {
      delta = 1;
    } else if (d == ')' || d == '}') {
      delta = -1;
    }
    stck += delta * step;
    if (stck == 0) return i;
    i += step;
  }
}

// ---------------------------------------------------------------------------
// Bracket and comma check

note parschek(std::string_view text, int64_t offset) {
  int64_t n = int64_t(text.size());
  std::vector<int64_t> stack;
  for (int64_t i = 0; i < n; ++i) {
    char c = text[i];
    if (!stack.empty() && text[stack.back()] == '[') {
      if (c == ']') stack.pop_back();
      else if (c == '[') stack.push_back(i);
    } else if (liftsane(c)) {
      stack.push_back(i);
    } else if (fallsane(c)) {
      if (stack.empty()) {
        return diagmake("Match", offset + i, "Left dangling " + nchrname(c) + ".");
      }
      int64_t top = stack.back();
      if (!nchrmate(text[top], c)) {
        return diagmake("Match", offset + top, "Doesn't fit '" + std::string(1, c) + "' at [" + sitetext(offset + i) + "].");
      }
      stack.pop_back();
    }
  }
  if (!stack.empty()) {
    int64_t top = stack.back();
    return diagmake("Match", offset + top, "Right dangling " + nchrname(text[top]) + ".");
  }

  // Commas: each parenthesis group records the leftmost comma directly in it.
  for (int64_t j = n - 1; j >= 0; --j) {
    char c = text[j];
    if (c == ']') {
      j = parsmate(text, j);
    } else if (c == ')' || c == '}') {
      stack.push_back(j);
    } else if (c == ',') {
      if (stack.empty() || text[stack.back()] == '}') continue;
      if (text[stack.back()] == ')') stack.push_back(j);
      else stack.back() = j;
    } else if (c == '{') {
      stack.pop_back();
    } else if (c == '(') {
      bool comma = text[stack.back()] == ',';
      if (comma && (j == 0 || charspac(text[j - 1]))) {
        return diagmake("Comma", offset + stack.back(), "Comma encountered in parenthesization which is not a call list.");
      }
      if (comma) stack.pop_back();
      stack.pop_back();
    }
  }
  return note();
}

bool parstest(std::string_view text) { return noteokay(parschek(text, 0)); }
