#include "builtins/twig.h"

#include "builtins/args.h"
#include "terms/shot.h"

bool twigterm(const hand& x) {
  if (!x.p()) return false;
  hand f = x.q();
  if (!f.p() || f.q().t() != 'V') return false;
  hand xj = f.r();
  return xj.p() && xj.q().t() == 'X' && xj.r().t() == 'J';
}

namespace {

// One subtree of a tree: the left one (all elements but the last) or the
// right one (the last); "Z" for the empty tree and for anything else.
hand twigpart(const hand& p, bool left) {
  hand x = argsnumb(p, 1, 1);
  if (shotsane(x)) {
    if (shotleaf(x)) return argszero();
    return left ? shotleft(x) : shotrght(x);
  }
  if (!twigterm(x)) return argszero();
  hand t = x.r();
  if (t.u()) return argszero();
  hand f = t.q();
  if (f.u() || f.q().t() != 'J') return argszero();
  return hand("V")(hand("X")(hand("J")), left ? f.r() : t.r());
}

}  // namespace

hand primleaf(hand p) {
  hand x = argsnumb(p, 1, 1);
  if (shotsane(x)) return argsbool(shotnull(x));
  if (!twigterm(x)) return argszero();
  return argsbool(x.r().t() == 'K');
}

hand primleft(hand p) { return twigpart(p, true); }

hand primrght(hand p) { return twigpart(p, false); }

const primrow twigrows[3] = {
    {"leaf", 1, primleaf}, {"left", 1, primleft}, {"rght", 1, primrght},
};
