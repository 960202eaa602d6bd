/*
 * Answers one element of a value or a run of them, with the kind read by argskind choosing what is
 * indexed: bytes, bits or zits elements. A negative position becomes one from the start by adding
 * the length, but for a zits look goes the other way and hands pickshot a position from the end.
 * Arguments of the wrong kind answer argszero().
 */
#include "builtins/pick.h"

#include <cstdint>
#include <string>
#include <vector>

#include "builtins/args.h"
#include "terms/care.h"
#include "terms/shot.h"
#include "values/bits.h"
#include "values/crcl.h"
#include "values/dgts.h"
#include "values/ntgr.h"
#include "values/ntrl.h"
#include "values/true.h"

namespace {

// The literal code of a number that argskind has read as one.
std::string pickcode(const hand& x) {
  std::string n;
  ntgrcode(x, n);
  return n;
}

// Element p of a zits value, p from -1 (the last) down: the spine's stored
// elements first, then the leaf's own, a character by its bracket name.
hand pickshot(hand x, int64_t p) {
  // Each step to x.q() drops the last element, so p moves one nearer to -1, until the wanted cell
  // or the leaf is reached.
  while (p < -1 && x.p()) {
    ++p;
    x = x.q();
  }
  if (x.p()) return x.r();
  std::string t = x.nodetext();
  std::vector<int64_t> cuts = shotcuts(t);
  // cuts holds one offset more than there are elements: for 3 elements and p = -1, k is 4 - 1 - 1
  // = 2, the last.
  int64_t k = int64_t(cuts.size()) - 1 + p;
  if (k < 0) return argszero();
  size_t at = size_t(cuts[size_t(k)]), len = size_t(cuts[size_t(k) + 1]) - at;
  if (len == 1) return hand(carespel(t[at]));
  return hand(t.substr(at, len));
}

}  // namespace

hand primlook(hand p) {
  hand i = argsnumb(p, 2, 1);
  if (argskind(i) != 'i') return argszero();
  int64_t at = ntgrvalu(i);
  hand x = argsnumb(p, 2, 2);
  switch (argskind(x)) {
    case 'a': {
      int64_t s = crclsize(x);
      if (at >= s) return argszero();
      if (at < 0) at += s;
      if (at < 0) return argszero();
      return ntgrmake(crclbyte(at, x));
    }
    case 'e':
      if (at < 0) at += 64;
      if (at < 0 || at > 64) return argszero();
      return argsbool(at < 64 && ((trueword(x) >> at) & 1));
    case 'i':
    case 'o': {
      std::string n = pickcode(x);
      int64_t l = bitssize(n);
      if (at < -l) return argszero();
      if (at < 0) at += l;
      if (at < l) return argsbool(bitsgetb(at, n));
      // Position l is the "K" that ends the list, so it reads true; positions beyond it read
      // false.
      return argsbool(at == l);
    }
    case 'u':
      if (at >= 0) {
        int64_t c = shotlong(x);
        if (at >= c) return argszero();
        // Of 5 elements, position 1 becomes -4, the form pickshot walks by.
        at -= c;
      }
      return pickshot(x, at);
    default: return argszero();
  }
}

hand priminto(hand p) {
  hand i = argsnumb(p, 3, 1);
  if (argskind(i) != 'i') return argszero();
  hand n = argsnumb(p, 3, 2);
  if (argskind(n) != 'i' || !ntrlsane(n)) return argszero();
  hand x = argsnumb(p, 3, 3);
  char k = argskind(x);
  if (k == 'w') return argszero();
  int64_t a = ntgrvalu(i);
  uint64_t m = uint64_t(ntrlword(n));
  std::string code, text;
  std::vector<int64_t> cuts;
  int64_t s;
  switch (k) {
    case 'a': s = crclsize(x); break;
    case 'e': s = 64; break;
    case 'u':
      if (!argsflat(x)) return argszero();
      text = shotflat(x).nodetext();
      cuts = shotcuts(text);
      s = int64_t(cuts.size()) - 1;
      break;
    default:
      code = pickcode(x);
      s = bitssize(code);
  }
  if (a < 0) a += s;
  // With m below s - a, the shift in the real's mask stays under 64 and cuts[a + m] stays within
  // the table.
  if (a < 0 || a >= s || m >= uint64_t(s - a)) return argszero();
  switch (k) {
    case 'a': return crclmake(std::string(x.s() + crclbody(x) + a, size_t(m)));
    // For 1.0, a = 52 and m = 11 give the exponent field, 1023.
    case 'e': return ntrlmake(m == 0 ? 0 : (trueword(x) >> a) & ((uint64_t(1) << m) - 1));
    case 'u': {
      size_t from = size_t(cuts[size_t(a)]), to = size_t(cuts[size_t(a) + int64_t(m)]);
      return shotmake(text.substr(from, to - from));
    }
    default: {
      // Starts as the end marker alone, an empty list, which m = 0 leaves unchanged.
      std::string b(1, '\x01');
      for (uint64_t j = 0; j < m; ++j) bitspush(b, bitsgetb(a + int64_t(j), code));
      return hand(bitsdeci(b));
    }
  }
}

const primrow pickrows[2] = {
    {"into", 3, priminto}, {"look", 2, primlook},
};
