#include "terms/pars.h"

#include "host/must.h"
#include "reader/lift.h"
#include "terms/nchr.h"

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
  MUST(init >= 0, "init>=0");
  MUST(init < int64_t(hero.size()), "init<hero.size()");
  char c = hero[size_t(init)];
  if (!nchrsane(c)) return init;
  bool square = c == '[' || c == ']';
  int64_t step = liftsane(c) ? 1 : -1;
  int64_t stck = 0;
  int64_t i = init;
  for (;;) {
    MUST(stck >= 0, "stck>=0");
    MUST(i >= 0, "i>=0");
    MUST(i < int64_t(hero.size()), "i<hero.size()");
    char d = hero[size_t(i)];
    int64_t delta = 0;
    if (square) {
      if (d == '[') delta = 1;
      else if (d == ']') delta = -1;
    } else if (d == '[' || d == ']') {
      MUST(liftsane(d) == (step > 0), "liftsane(d)==(step>0)");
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
