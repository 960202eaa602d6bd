/*
 * Answers the four comparisons through one function, cmprcalc, to which each builtin passes its
 * operator character; '#' is the default branch of its switches. Pairs of machine-word integers
 * are settled first, then iron, then operands of different kinds, then reals. Only pairs of one
 * remaining kind reach the helpers, which take a single kind letter for both operands and so
 * depend on that order.
 */
#include "builtins/cmpr.h"

#include <cstdint>
#include <string>

#include "builtins/args.h"
#include "terms/shot.h"
#include "values/crcl.h"
#include "values/dyad.h"
#include "values/ntgr.h"
#include "values/ords.h"
#include "values/true.h"

namespace {

// The text that decides equality within one kind.
std::string cmprtext(const hand& x, char k) {
  // Reals and iron never get here, so the default branch is zits alone.
  switch (k) {
    case 'a': return crcltext(x);
    case 'i': return ntgrtext(x);
    case 'o': return ordsshow(x);
    default: return shottext(x);
  }
}

// Order within one kind but real, where greater-or-equal is the negation of
// less.
bool cmprless(const hand& x, const hand& y, char k) {
  switch (k) {
    case 'a': return crcllthn(x, y);
    case 'i': return ntgrless(x, y);
    case 'o': return dyadless(x, y);
    default: return shotless(x, y);
  }
}

bool cmprgteq(const hand& x, const hand& y, char k) {
  switch (k) {
    case 'a': return crclgteq(x, y);
    case 'i': return ntgrgteq(x, y);
    case 'o': return dyadgteq(x, y);
    default: return shotgteq(x, y);
  }
}

hand cmprcalc(char op, const hand& p) {
  int64_t wx, wy;
  if (argsword(p, wx, wy)) {
    switch (op) {
      case '<': return argsbool(wx < wy);
      case '>': return argsbool(wx >= wy);
      case '=': return argsbool(wx == wy);
      default: return argsbool(wx != wy);
    }
  }
  argstwin a = argsboth(p);
  if (a.kx == 'w' || a.ky == 'w') return argszero();
  const hand &x = a.x, &y = a.y;
  char kx = a.kx, ky = a.ky;
  if (kx != ky) {
    // The letters a < e < i < o < u already stand in the order of the kinds, so comparing
    // characters is enough: the real 5.0 is less than the integer 3, because 'e' < 'i'. A strict >
    // serves for gteq, since the kinds are known to differ.
    switch (op) {
      case '<': return argsbool(kx < ky);
      case '>': return argsbool(kx > ky);
      case '=': return argsbool(false);
      default: return argsbool(true);
    }
  }
  // Each operator has its own test because of NaN: with one operand NaN, less, gteq and same all
  // answer "H" and diff answers "K". gteq can therefore not be computed as the negation of less.
  if (kx == 'e') {
    double a = truedubl(x), b = truedubl(y);
    switch (op) {
      case '<': return argsbool(a < b);
      case '>': return argsbool(a >= b);
      case '=': return argsbool(a == b);
      default: return argsbool(!(a == b));
    }
  }
  // Room is checked for both texts together before either is flattened, so a comparison of zits
  // can also answer "Z".
  if (kx == 'u' && !argsflat(x, y)) return argszero();
  switch (op) {
    case '<': return argsbool(cmprless(x, y, kx));
    case '>': return argsbool(cmprgteq(x, y, kx));
    case '=': return argsbool(cmprtext(x, kx) == cmprtext(y, kx));
    default: return argsbool(cmprtext(x, kx) != cmprtext(y, kx));
  }
}

}  // namespace

hand primless(hand p) { return cmprcalc('<', p); }
hand primgteq(hand p) { return cmprcalc('>', p); }
hand primsame(hand p) { return cmprcalc('=', p); }
hand primdiff(hand p) { return cmprcalc('#', p); }

const primrow cmprrows[4] = {
    {"diff", 2, primdiff}, {"gteq", 2, primgteq}, {"less", 2, primless}, {"same", 2, primsame},
};
