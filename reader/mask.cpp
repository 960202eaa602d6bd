#include "reader/mask.h"

#include <cstdint>

#include "bytes/cstr.h"
#include "bytes/term.h"
#include "host/must.h"
#include "values/bits.h"

namespace {

// The marks start as the empty bit sequence.
const char maskvoid[] = "\x01";

// Feeds the bytes of s from `from` to `to` and appends a 0 after each one at
// which an occurrence of t ends.
void maskfeed(const std::string& t, const std::string& s, int64_t from, int64_t to, uint64_t& state,
              std::string& marks) {
  for (int64_t i = from; i < to; i++) {
    state = termstep(t, state, s[size_t(i)]);
    if (termhits(t, state)) bitspush(marks, false);
  }
}

}  // namespace

std::string maskcall(const std::string& x, const std::string& w, const std::string& t) {
  return cstrswap(x, w, t);
}

std::string maskfind(const std::string& x, const std::string& w, const std::string& t) {
  std::string marks = maskvoid;
  if (w.empty()) {
    for (int64_t i = 0; i <= cstrsize(x); i++) bitspush(marks, true);
    return marks;
  }
  uint64_t state = 1;
  int64_t pos = 0;
  for (;;) {
    int64_t a = cstrfind(pos, x, w);
    maskfeed(t, x, pos, a < 0 ? cstrsize(x) : a, state, marks);
    if (a < 0) return marks;
    // The copy of t that replaces w: its last byte ends the replacement.
    maskfeed(t, t, 0, cstrsize(t) - 1, state, marks);
    state = termstep(t, state, cstrlast(t));
    bitspush(marks, true);
    pos = a + cstrsize(w);
  }
}

std::string maskfill(const std::string& p, const std::string& w, const std::string& t,
                     const std::string& u) {
  std::string out;
  if (t.empty()) {
    MUST(cstrsize(p)+1==bitssize(u));
    for (int64_t i = 0; i <= cstrsize(p); i++) {
      if (i > 0) out += p[size_t(i - 1)];
      if (bitsgetb(i, u)) out += w;
    }
    return out;
  }
  int64_t n = bitssize(u);
  int64_t l = 0;
  uint64_t state = 1;
  std::string pending;
  for (char c : p) {
    state = termstep(t, state, c);
    pending += c;
    if (!termhits(t, state)) continue;
    MUST(l<n);
    if (bitsgetb(l++, u)) {
      // A replacement: the bytes before its copy of t stay, w takes its place.
      out.append(pending, 0, pending.size() < t.size() ? 0 : pending.size() - t.size());
      out += w;
      pending.clear();
    }
  }
  MUST(l==n);
  return out + pending;
}
