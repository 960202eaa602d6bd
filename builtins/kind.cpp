#include "builtins/kind.h"

#include <cstdint>

#include "builtins/args.h"
#include "terms/both.h"
#include "terms/leaf.h"
#include "terms/self.h"
#include "terms/shot.h"
#include "values/crcl.h"
#include "values/ntgr.h"
#include "values/ords.h"

namespace {

const char* kindname(char k) {
  switch (k) {
    case 'a': return "[post]";
    case 'e': return "[real]";
    case 'i':
    case 'o': return "[bits]";
    case 'u': return "[zits]";
    default: return "[iron]";
  }
}

// The length of a number's canonical literal; a literal leaf is its own.
int64_t kindbits(const hand& x) {
  if (x.u()) return x.t() == 'K' ? 1 : int64_t(x.nodetext().size());
  return int64_t(ordsshow(x).size());
}

// The length of a zits value's flat bracket text, outer brackets included.
int64_t kindshot(const hand& x) {
  if (x.u()) return shotsize(x);
  return int64_t(shottext(x).size()) + 2;
}

}  // namespace

hand primtype(hand p) { return leafpool(hand(kindname(selfkind(argsnumb(p, 1, 1))))); }

hand primrank(hand p) {
  hand x = argsnumb(p, 1, 1);
  switch (argskind(x)) {
    case 'a': return ntgrmake(crclsize(x));
    case 'e': return ntgrmake(8);
    case 'i':
    case 'o': return ntgrmake(kindbits(x));
    case 'u': return argsflat(x) ? ntgrmake(kindshot(x)) : argszero();
    default: return argszero();
  }
}

hand primraws(hand p) { return argsbool(argsnumb(p, 2, 1) == argsnumb(p, 2, 2)); }

// Every application is made anew, so the tree the term spells must fit.
hand primtern(hand p) {
  hand x = argsnumb(p, 1, 1);
  return argstree(x) ? leafpool(x) : argszero();
}

// The reference taken here is kept for the rest of the run (bothkept).
hand primleak(hand p) {
  hand x = argsnumb(p, 1, 1);
  bothkept().push_back(x);
  return ntgrmake(int64_t(reinterpret_cast<uintptr_t>(x.n)));
}

const primrow kindrows[5] = {
    {"leak", 1, primleak}, {"rank", 1, primrank}, {"raws", 2, primraws},
    {"tern", 1, primtern}, {"type", 1, primtype},
};
