/*
 * Converts one value into a post, a zits string or a real, choosing the route by the kind letter
 * from argskind. A value already of the wanted kind comes back as it is, or flattened if it is a
 * zits. Iron is not refused at once: a structural test (ropetest, twigterm or restsane) must pass
 * before the matching reader is called, and otherwise the answer is "Z". Zits texts are flattened
 * only after argsflat has found room for them.
 */
#include "builtins/cast.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "builtins/args.h"
#include "builtins/twig.h"
#include "builtins/view.h"
#include "terms/list.h"
#include "terms/shot.h"
#include "values/crcl.h"
#include "values/dyad.h"
#include "values/ntgr.h"
#include "values/real.h"
#include "values/rest.h"
#include "values/rope.h"
#include "values/true.h"

namespace {

// The bytes a zits value spells: each character its byte, the groups "[p]",
// "[q]" and "[r]" newline, "[" and "]"; any other group makes it "Z".
hand castshot(const hand& x) {
  std::string t = shotflat(x).nodetext();
  std::vector<int64_t> cuts = shotcuts(t);
  std::string s;
  // Neighbouring cuts bound one element, so "a[p]b" yields three pieces and the bytes a, newline,
  // b. With fewer than two cuts the post is empty.
  for (size_t k = 0; k + 1 < cuts.size(); ++k) {
    size_t at = size_t(cuts[k]), len = size_t(cuts[k + 1]) - at;
    if (len == 1) {
      s += t[at];
      continue;
    }
    std::string g = t.substr(at, len);
    if (g == "[p]")
      s += '\n';
    else if (g == "[q]")
      s += '[';
    else if (g == "[r]")
      s += ']';
    else
      return argszero();
  }
  return crclmake(std::move(s));
}

// The one-character string of the byte c; 0 is the string of the raw byte 10.
hand castbyte(char c) { return c == 0 ? hand("[\n]") : viewchar(c); }

}  // namespace

hand priminit(hand p) {
  hand x = argsnumb(p, 1, 1);
  switch (argskind(x)) {
    case 'a': return x;
    // The 8 bytes after the leaf's first one are copied by length, so NUL bytes among them are
    // kept.
    case 'e': return crclmake(std::string(x.s() + 1, 8));
    // Only the low 8 bits count: 321 gives byte 65 and -1 gives byte 255.
    case 'i': return crclmake(std::string(1, char(ntgrvalu(x) & 0xFF)));
    case 'o': return argszero();
    case 'u': return argsflat(x) ? castshot(x) : argszero();
    default: return ropetest(x) ? ropenode(x) : argszero();
  }
}

hand primrows(hand p) {
  hand x = argsnumb(p, 1, 1);
  switch (argskind(x)) {
    case 'a': return crclshow(x);
    case 'e': return truetext(x);
    case 'i': return castbyte(char(ntgrvalu(x) & 0xFF));
    case 'o': return argszero();
    case 'u': return argsflat(x) ? shotflat(x) : argszero();
    default: return twigterm(x) ? listshot(x.r()) : argszero();
  }
}

hand primreal(hand p) {
  hand x = argsnumb(p, 1, 1);
  switch (argskind(x)) {
    // strtod stops at the first byte that cannot continue a number: "3.5kg" reads as 3.5, and a
    // text without a leading number as 0.
    case 'a': return realleaf(std::strtod(x.s() + crclbody(x), nullptr));
    case 'e': return x;
    case 'i':
    case 'o': return truecast(x);
    case 'u': return argsflat(x) ? realleaf(std::atof(shottext(x).c_str())) : argszero();
    default: return restsane(x) ? realleaf(restdubl(x)) : argszero();
  }
}

const primrow castrows[3] = {
    {"init", 1, priminit}, {"real", 1, primreal}, {"rows", 1, primrows},
};
