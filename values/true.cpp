#include "values/true.h"

#include <string>
#include <vector>

#include "host/must.h"
#include "terms/both.h"
#include "values/real.h"
#include "values/word.h"

bool truesane(hand p) { return p.t() == ' '; }

void truemust(hand p) { MUST(truesane(p), "truesane(p)"); }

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
  while (level.size() > 1) {
    std::vector<hand> up;
    for (size_t i = 0; i < level.size(); i += 2) up.push_back(v(level[i], level[i + 1]));
    level.swap(up);
  }
  return level[0];
}
