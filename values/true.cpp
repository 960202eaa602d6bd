/*
 * Makes real leaves and converts them to doubles, bit trees, text and dyadic numbers. truebyts
 * asserts the leading blank and gathers the pattern from which these readings start.
 */
#include "values/true.h"

#include <string>
#include <vector>

#include "host/must.h"
#include "host/both.h"
#include "terms/both.h"
#include "terms/self.h"
#include "values/dyad.h"
#include "values/ntgr.h"
#include "values/real.h"
#include "bytes/word.h"

bool truesane(hand p) { return p.t() == ' '; }

void truemust(hand p) { MUST(truesane(p)); }

namespace {

// The pattern of the 8 value bytes after the blank, byte 0 least significant;
// read as a word so that no not-a-number passes through a floating register.
uint64_t truebyts(const hand& p) {
  truemust(p);
  const unsigned char* v = reinterpret_cast<const unsigned char*>(p.s()) + 1;
  uint64_t w = 0;
  for (int i = 0; i < 8; ++i) w |= uint64_t(v[i]) << (8 * i);
  return w;
}

}  // namespace

double truedubl(hand p) { return worddubl(truebyts(p)); }

uint64_t trueword(hand p) { return truebyts(p); }

hand truemake(double x) { return realleaf(x); }

hand truezero() { return realleaf(0.0); }

hand truenann() {
  char v[8];
  bothwipe(v, 8);
  // Together with the last byte this sets the whole exponent field and the top mantissa bit, the
  // mark of a quiet not-a-number.
  v[6] = char(0xF9);
  v[7] = char(0x7F);
  return hand(" " + std::string(v, 8));
}

hand truetext(hand p) { return hand("[" + realtext(truedubl(p)) + "]"); }

hand truebool(hand p) {
  uint64_t w = trueword(p);
  hand h("H"), k("K"), v("V");
  std::vector<hand> level;
  for (int i = 0; i < 64; ++i) level.push_back(wordgetb(i, w) ? k : h);
  // Neighbours are paired from 64 nodes to 32 and on down to one, bit 0 leftmost. Each level
  // paired has an even length, so i + 1 stays in range.
  while (level.size() > 1) {
    std::vector<hand> up;
    for (size_t i = 0; i < level.size(); i += 2) up.push_back(v(level[i], level[i + 1]));
    level.swap(up);
  }
  return level[0];
}

hand truecast(hand p) {
  switch (selfkind(p)) {
    case 'e':
      return p;
    case 'i':
      return ntgrreal(p);
    case 'o':
      return dyadreal(p);
    default:
      bothfail("truecast");
  }
}

hand truedyad(hand p) {
  double x = truedubl(p);
  // Both tests must precede realrank, which asserts a sane, non-zero x.
  if (realwild(x)) return hand("00");
  if (realnull(x)) return hand("000");
  int64_t e = realrank(x);
  std::string d = realposi(x) ? std::string(1, '\x01') : std::string();
  dyadsetb(e, true, d);
  // A normal x has its implicit one at e and mantissa bits 51 to 0 below it: for 1.5, e = 0 and
  // bit 51 sets position -1.
  if (e >= -1022) {
    for (int64_t i = 0; i < 52; ++i) dyadsetb(e - 1 - i, realmant(51 - i, x), d);
  } else {
    // Mantissa bit q + 1074 of a subnormal weighs 2^q; its highest one, at e, is already set.
    for (int64_t q = e - 1; q >= -1074; --q) dyadsetb(q, realmant(q + 1074, x), d);
  }
  return dyadleaf(d);
}
