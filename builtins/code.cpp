#include "builtins/code.h"

#include <cstdint>
#include <string>
#include <vector>

#include "builtins/args.h"
#include "bytes/line.h"
#include "bytes/strn.h"
#include "terms/shot.h"
#include "values/bits.h"
#include "values/crcl.h"
#include "values/dgts.h"
#include "values/ntgr.h"
#include "values/true.h"

namespace {

// A byte of a one-character string: the raw byte, NUL and newline swapped,
// read as signed; the groups "[p]", "[q]" and "[r]" as newline, "[" and "]".
hand codeshot(const hand& x) {
  std::string t = shottext(x);
  if (t.size() == 1) return ntgrmake(int8_t(linenuls(t)[0]));
  if (t == "[p]") return ntgrmake(10);
  if (t == "[q]") return ntgrmake(91);
  if (t == "[r]") return ntgrmake(93);
  return argszero();
}

// One cell of a list of booleans costs an application node (ARGSCELL): the
// cells share their function parts.

// The bits of a post's code (2V + 1) * 2^c, V the bytes before its c trailing
// NUL bytes.
hand codepost(const hand& x) {
  std::string s = crcltext(x);
  if (!argsroom(ARGSCELL * 8 * (uint64_t(s.size()) + 1))) return argszero();
  int64_t c = 0;
  while (!s.empty() && s.back() == '\0') {
    s.pop_back();
    ++c;
  }
  return bitslist(strnbits(strnshif(c, strnincr(strnshif(1, s)))));
}

// The 64 bits of a real's pattern, bit 0 first.
hand codereal(const hand& x) {
  std::string b(x.s() + 1, 8);
  b += '\x01';
  return bitslist(b);
}

}  // namespace

hand primlord(hand p) {
  hand x = argsnumb(p, 1, 1);
  switch (argskind(x)) {
    case 'e': return truedyad(x);
    case 'u': return argsflat(x) ? codeshot(x) : argszero();
    case 'a':
      if (!crcllone(x)) return argszero();
      return ntgrmake(uint8_t(crclbyte(0, x)));
    case 'i':
    case 'o': {
      if (x.u() && x.t() != 'K') return x;
      std::string n;
      ntgrcode(x, n);
      return hand(bitsdeci(n));
    }
    default: return argszero();
  }
}

hand primlots(hand p) {
  hand x = argsnumb(p, 1, 1);
  switch (argskind(x)) {
    case 'a': return codepost(x);
    case 'e': return codereal(x);
    case 'u': return argsflat(x) ? shotnorm(x) : argszero();
    case 'i':
    case 'o': return primbitl(x);
    default: return argszero();
  }
}

hand primbitl(hand x) {
  std::vector<hand> heads;  // the function parts J b, from the outermost
  while (x.p()) {
    hand f = x.q();
    if (f.u() || f.q().t() != 'J') return argszero();
    char b = f.r().t();
    if (b != 'K' && b != 'H') return argszero();
    heads.push_back(f);
    x = x.r();
  }
  hand rest = x;
  if (x.t() != 'K') {
    // A cell a bit, as for a post. A digit stands for at most log2(10) < 10/3
    // bits (a leading 0 of a dyadic number for one), so the room is known
    // before the digits are converted, which takes long for a large number.
    const std::string digits = x.nodetext();
    if (!argsroom(ARGSCELL * (uint64_t(digits.size()) * 10 / 3 + 2))) return argszero();
    std::string n = dgtscode(digits);
    if (n.empty()) return argszero();
    rest = bitslist(n);
  }
  for (size_t i = heads.size(); i-- > 0;) rest = heads[i](rest);
  return rest;
}

const primrow coderows[2] = {
    {"lord", 1, primlord}, {"lots", 1, primlots},
};
