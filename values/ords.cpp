/*
 * Works on bit lists through their code as a bit sequence: ordsbits asserts the outer form and
 * fetches the code, and the operations compute on it and build a leaf, a post or a tree. An empty
 * sequence means failure and cannot be mistaken for the empty list, whose code is 1.
 */
#include "values/ords.h"

#include <algorithm>

#include "host/must.h"
#include "terms/adgt.h"
#include "terms/nest.h"
#include "values/bits.h"
#include "values/crcl.h"
#include "values/dgts.h"
#include "values/ntgr.h"
#include "bytes/strn.h"

namespace {

hand ordsfail() { return hand("Z"); }

}  // namespace

bool ordssane(hand p) {
  if (p.u()) return p.t() == 'K' || adgtsane(p.t());
  hand g = p.q();
  if (g.u()) return false;
  char b = g.r().t();
  // Either boolean will do here, unlike in a natural, whose first cell must hold H.
  return g.q().t() == 'J' && (b == 'H' || b == 'K');
}

void ordsmust(hand p) { MUST(ordssane(p)); }

std::string ordsbits(hand p) {
  ordsmust(p);
  std::string s;
  return ntgrcode(p, s) ? s : std::string();
}

std::string ordstext(hand p) {
  ordsmust(p);
  return bitsdeci(ordsbits(p));
}

std::string ordsshow(hand p) {
  hand c = p;
  return ordstext(c);
}

hand ordsjoin(hand q, hand r) {
  std::string a = ordsbits(q), b = ordsbits(r);
  if (a.empty() || b.empty()) return ordsfail();
  return hand(bitsdeci(bitsjoin(a, b)));
}

hand ordsrevs(hand p) {
  ordsmust(p);
  std::string s = ordsbits(p);
  if (s.empty()) return ordsfail();
  return hand(bitsdeci(bitsflip(s)));
}

bool ordsgetb(int64_t o, hand p) {
  MUST(o>=0);
  std::string s = ordsbits(p);
  if (s.empty()) return false;
  int64_t n = bitssize(s);
  if (o == n) return true;
  if (o > n) return false;
  return bitsgetb(o, s);
}

hand ordspost(hand p) {
  std::string s = ordsbits(p);
  if (s.empty()) return ordsfail();
  // The code is (2V + 1) * 2^c: c ones at the bottom of code - 1, a zero,
  // then V, whose bytes are followed by c NUL bytes.
  std::string m = strndecr(s);
  // Code 12 = 3 * 2^2 gives m = 11 (binary 1011), so c = 2, k = 3, V = 1 and the bytes are 01 00
  // 00.
  int64_t c = strnones(m);
  int64_t k = c + 1;
  // Whole bytes of the shift by k are dropped here, the other k % 8 bits by the division. The
  // clamp is there because substr throws for a start past the end.
  std::string v = m.substr(std::min(m.size(), size_t(k / 8)));
  v = strntrim(strndivn(v, int64_t(1) << (k % 8)));
  v.append(size_t(c), '\0');
  return crclmake(v);
}

hand ordsntrl(hand p) {
  std::string s = ordsbits(p);
  if (s.empty()) return ordsfail();
  return nestnode(strndecr(s));
}
