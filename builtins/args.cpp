#include "builtins/args.h"

#include <string>

#include "host/must.h"
#include "host/phys.h"
#include "terms/self.h"
#include "values/dgts.h"
#include "values/ntgr.h"

hand argsnumb(const hand& p, int n, int k) {
  MUST(k>=0&&k<=n);
  hand x = p;
  for (int i = k; i < n; ++i) x = x.q();
  return k == 0 ? x : x.r();
}

namespace {

// A dyadic number that can be read: a digit leaf of digits only, or a chain
// of boolean cells ended by "K" or such a leaf.
bool argsdyad(const hand& p) {
  std::string bits;
  hand tail = p;
  if (p.p() && !ntgrcell(p, bits, tail)) return false;
  return tail.t() == 'K' || dgtsform(tail.nodetext());
}

}  // namespace

char argskind(const hand& p) {
  char k = selfkind(p);
  if (k == 'i' && !ntgrgood(p)) return 'w';
  if (k == 'o' && !argsdyad(p)) return 'w';
  return k;
}

argstwin argsboth(const hand& p) {
  argstwin a{argsnumb(p, 2, 1), argsnumb(p, 2, 2), 'w', 'w'};
  a.kx = argskind(a.x);
  if (a.kx != 'w') a.ky = argskind(a.y);
  return a;
}

bool argsword(const hand& p, int64_t& x, int64_t& y) {
  if (nodegetu(p.n)) return false;
  const node* f = nodeleft(p.n);
  return !nodegetu(f) && ntgrfits(noderght(f), x) && ntgrfits(noderght(p.n), y);
}

bool argslone(const hand& x) { return (x.n->head & NODECOUNT) == 3; }

bool argsroom(uint64_t bytes) {
  uint64_t phys = physsize();
  return bytes <= std::string().max_size() && (phys == 0 || bytes <= phys);
}

hand argszero() { return hand("Z"); }

hand argsbool(bool b) { return hand(b ? "K" : "H"); }
