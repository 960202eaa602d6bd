#include "builtins/cast.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "builtins/args.h"
#include "builtins/twig.h"
#include "terms/care.h"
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
  std::vector<int64_t> mate = caremate(t);
  std::string s;
  int64_t last = int64_t(t.size()) - 1;
  for (int64_t i = 1; i < last; i = mate[size_t(i)] + 1) {
    int64_t end = mate[size_t(i)];
    if (end == i) {
      s += t[size_t(i)];
      continue;
    }
    std::string g = t.substr(size_t(i), size_t(end - i + 1));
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
hand castbyte(char c) {
  switch (c) {
    case '\n': return hand("[[p]]");
    case '[': return hand("[[q]]");
    case ']': return hand("[[r]]");
    case 0: return hand("[\n]");
    default: return hand(std::string{'[', c, ']'});
  }
}

}  // namespace

hand priminit(hand p) {
  hand x = argsnumb(p, 1, 1);
  switch (argskind(x)) {
    case 'a': return x;
    case 'e': return crclmake(std::string(x.s() + 1, 8));
    case 'i': return crclmake(std::string(1, char(ntgrvalu(x) & 0xFF)));
    case 'o': return argszero();
    case 'u': return castshot(x);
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
    case 'u': return shotflat(x);
    default: return twigterm(x) ? listshot(x.r()) : argszero();
  }
}

hand primreal(hand p) {
  hand x = argsnumb(p, 1, 1);
  switch (argskind(x)) {
    case 'a': return realleaf(std::strtod(x.s() + crclbody(x), nullptr));
    case 'e': return x;
    case 'i':
    case 'o': return truecast(x);
    case 'u': return realleaf(std::atof(shottext(x).c_str()));
    default: return restsane(x) ? realleaf(restdubl(x)) : argszero();
  }
}

const primrow castrows[3] = {
    {"init", 1, priminit}, {"real", 1, primreal}, {"rows", 1, primrows},
};
