#include "builtins/args.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/lims.h"
#include "host/must.h"
#include "host/phys.h"
#include "terms/self.h"
#include "terms/shot.h"
#include "values/crcl.h"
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

namespace {

// The bytes of a post or zits text, counted no further than past most.
uint64_t argsbyts(const hand& x, uint64_t most) {
  char k = selfkind(x);
  if (k == 'a') return uint64_t(crclsize(x));
  if (k == 'u') return shotbulk(x, most);
  return 0;
}

// The summed bytes of x and y (when given) three times over fit: small texts
// first, without asking the system what is left.
bool argsfits(const hand& x, const hand* y) {
  auto sum = [&](uint64_t most) {
    uint64_t a = argsbyts(x, most);
    if (a > most || !y) return a;
    return a + argsbyts(*y, most - a);
  };
  if (sum(LIMSASKS) <= LIMSASKS) return true;
  uint64_t most = std::min<uint64_t>(physroom(), std::string().max_size()) / 3;
  return sum(most) <= most;
}

// The applications of x as a tree, counted no further than past most.
uint64_t argsapps(const hand& x, uint64_t most) {
  uint64_t sum = 0;
  std::vector<const node*> todo{x.n};
  while (!todo.empty() && sum <= most) {
    const node* u = todo.back();
    todo.pop_back();
    if (nodegetu(u)) continue;
    ++sum;
    todo.push_back(nodeleft(u));
    todo.push_back(noderght(u));
  }
  return sum;
}

}  // namespace

bool argstree(const hand& x) {
  // Small terms first, without asking the system what is left.
  if (argsapps(x, LIMSASKS / ARGSCELL) <= LIMSASKS / ARGSCELL) return true;
  const uint64_t most = physroom() / ARGSCELL;
  return argsapps(x, most) <= most;
}

bool argsroom(uint64_t bytes) {
  if (bytes > std::string().max_size()) return false;
  return bytes < LIMSASKS || bytes <= physroom();
}

bool argsflat(const hand& x) { return argsfits(x, nullptr); }

bool argsflat(const hand& x, const hand& y) { return argsfits(x, &y); }

hand argszero() { return hand("Z"); }

hand argsbool(bool b) { return hand(b ? "K" : "H"); }
