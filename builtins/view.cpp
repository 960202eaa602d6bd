/*
 * Takes values apart and reverses or negates them, by the kind argskind finds. For a post or a
 * zits, buck and wave refuse the same values, so both parts exist or neither does. flip treats
 * booleans apart from the other kinds and leaves reals to viewnann, since only a not-a-number
 * carries a bit string.
 */
#include "builtins/view.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "builtins/args.h"
#include "terms/shot.h"
#include "values/crcl.h"
#include "values/dyad.h"
#include "values/ntgr.h"
#include "values/ords.h"
#include "values/real.h"
#include "values/true.h"

namespace {

// The mantissa bits above the lowest set one (the end marker), read
// backwards; "Z" for a real that is not a not-a-number.
hand viewnann(const hand& x) {
  double d = truedubl(x);
  if (realexpo(d) != 2047) return argszero();
  int64_t m = 0;
  while (m < 52 && !realmant(m, d)) ++m;
  // An empty mantissa here means infinity, which holds no end marker.
  if (m == 52) return argszero();
  double r = d;
  // Bits are read from d and written to r, so no source bit is overwritten. With the marker at 49,
  // bit 51 takes bit 50 and bit 50 takes bit 51; marker and sign stay.
  for (int64_t j = 0; j <= 50 - m; ++j) r = realsetb(51 - j, realmant(m + 1 + j, d), r);
  return realleaf(r);
}

}  // namespace

hand viewchar(char c) {
  switch (c) {
    case '\n': return hand("[[p]]");
    case '[': return hand("[[q]]");
    case ']': return hand("[[r]]");
    // The braces build a string of exactly three bytes, so a NUL does not cut it short.
    default: return hand(std::string{'[', c, ']'});
  }
}

hand primbuck(hand p) {
  hand x = argsnumb(p, 1, 1);
  switch (argskind(x)) {
    case 'a':
      if (crclnone(x)) return argszero();
      return viewchar(x.s()[crclbody(x)]);
    case 'e': return argsbool(realposi(truedubl(x)));
    case 'i': return argsbool(ntgrposi(x));
    case 'o': return argsbool(dyadbuck(x));
    case 'u':
      if (shotleaf(x)) return argszero();
      return shotleft(x);
        default: return argszero();
  }
}

hand primwave(hand p) {
  hand x = argsnumb(p, 1, 1);
  switch (argskind(x)) {
    case 'a':
      if (crclnone(x)) return argszero();
      return crclmake(crcltext(x).substr(1));
    case 'e': {
      double d = truedubl(x);
      // Bit 63 is the sign; setting it to realposi(d) turns 1.0 into -1.0 and back.
      return realleaf(realsetb(63, realposi(d), d));
    }
    case 'i': return ntgrnegt(x);
    case 'o': return dyadwave(x);
    case 'u':
      if (shotleaf(x)) return argszero();
      return shotrght(x);
        default: return argszero();
  }
}

hand primflip(hand p) {
  hand x = argsnumb(p, 1, 1);
  // Booleans are told by their leaf before argskind is asked, so negation goes before reversal.
  if (x.u() && x.t() == 'H') return hand("K");
  if (x.u() && x.t() == 'K') return hand("H");
  switch (argskind(x)) {
    case 'a': {
      std::string s = crcltext(x);
      std::reverse(s.begin(), s.end());
      return crclmake(s);
    }
    case 'e': return viewnann(x);
    case 'i':
    case 'o': return ordsrevs(x);
    case 'u': return argsflat(x) ? shotflip(x) : argszero();
    default: return argszero();
  }
}

const primrow viewrows[3] = {
    {"buck", 1, primbuck}, {"flip", 1, primflip}, {"wave", 1, primwave},
};
