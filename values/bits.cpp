/*
 * Reads and edits bit lists held under an end marker. Sizes come from the marker's place, so a
 * change must leave it as the highest set bit; bitsjoin keeps to this by appending through
 * bitspush.
 */
#include "values/bits.h"

#include "host/must.h"
#include "values/dgts.h"
#include "bytes/strn.h"

bool bitssane(const std::string& u) { return !u.empty() && u.back() != 0; }

void bitsmust(const std::string& u) { MUST(bitssane(u)); }

int64_t bitssize(const std::string& b) {
  bitsmust(b);
  return strnlong(b) - 1;
}

bool bitsgetb(int64_t a, const std::string& b) {
  MUST(a>=0);
  MUST(a<bitssize(b));
  bitsmust(b);
  return strngetb(a, b);
}

void bitspush(std::string& b, bool x) {
  int64_t n = bitssize(b);
  // x overwrites the old marker and a new one goes just above it: 0x02, the single element 0,
  // becomes 0x06 after pushing true.
  strnsetb(n, x, b);
  strnsetb(n + 1, true, b);
}

std::string bitsjoin(const std::string& b, const std::string& c) {
  bitsmust(b);
  bitsmust(c);
  std::string s(b);
  int64_t n = bitssize(c);
  for (int64_t i = 0; i < n; i++) bitspush(s, strngetb(i, c));
  return s;
}

std::string bitsflip(const std::string& b) {
  int64_t n = bitssize(b);
  std::string s(b);
  // Reading from b while writing the copy keeps elements from being overwritten before use; the
  // marker at n is not touched.
  for (int64_t i = 0; i < n; i++) strnsetb(i, strngetb(n - 1 - i, b), s);
  return s;
}

// The cells share their function parts (J K) and (J H), made anew every
// 2^20 cells so that no count comes near its limit on the longest lists.
hand bitslist(const std::string& b) {
  hand j("J"), k("K"), h("H");
  hand jk = j(k), jh = j(h);
  hand l = k;
  // Built from the last element back, so element 0 ends up outermost.
  for (int64_t i = bitssize(b); i-- > 0;) {
    if ((i & 0xFFFFF) == 0) jk = j(k), jh = j(h);
    l = (strngetb(i, b) ? jk : jh)(l);
  }
  return l;
}

std::string bitstext(const std::string& b) {
  int64_t n = bitssize(b);
  std::string s;
  s.reserve(size_t(n));
  for (int64_t i = 0; i < n; i++) s += strngetb(i, b) ? '1' : '0';
  return s;
}

std::string bitsdeci(const std::string& n) { return dgtsdeco(n); }

std::string bitsdecb(const std::string& n) { return dgtsdeco(n); }

std::string bitsdecc(const std::string& n) { return dgtsdeco(n); }
