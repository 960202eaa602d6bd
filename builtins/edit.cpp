#include "builtins/edit.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "builtins/args.h"
#include "bytes/base.h"
#include "bytes/strn.h"
#include "bytes/word.h"
#include "terms/shot.h"
#include "terms/strd.h"
#include "values/bits.h"
#include "values/cool.h"
#include "values/crcl.h"
#include "values/dgts.h"
#include "values/ntgr.h"
#include "values/ords.h"
#include "values/real.h"
#include "values/true.h"

namespace {

constexpr uint64_t EDITEXPO = uint64_t(2047) << 52;
constexpr uint64_t EDITMANT = (uint64_t(1) << 52) - 1;

// The end marker of the bit string a not-a-number holds: its lowest set
// mantissa bit; -1 for a word that holds none.
int editmark(uint64_t w) {
  if ((w & EDITEXPO) != EDITEXPO || (w & EDITMANT) == 0) return -1;
  int m = 0;
  while (!((w >> m) & 1)) ++m;
  return m;
}

// The bit strings of two not-a-numbers of one sign, a's bits then b's.
hand editnann(const hand& a, const hand& b) {
  uint64_t x = trueword(a), y = trueword(b);
  int i = editmark(x), j = editmark(y);
  if (i < 0 || j < 0 || (x >> 63) != (y >> 63)) return argszero();
  if ((51 - i) + (51 - j) > 51) return argszero();
  uint64_t r = wordsetb(i + j - 51, true, x);
  for (int k = 0; k <= 50 - j; ++k) r = wordsetb(i - k, wordgetb(51 - k, y), r);
  return realleaf(worddubl(r));
}

// The payload of a post leaf, to be written in place.
char* editbody(const hand& x) { return nodebody(x.n) + crclbody(x); }

// The bytes of a value as copy writes them.
std::string editbyts(const hand& x, char k) {
  switch (k) {
    case 'a': return crcltext(x);
    case 'e': return std::string(x.s() + 1, 8);
    case 'u': return shottext(x);
    default: return ordsshow(x);
  }
}

// Bit p of a number's literal code set to b. The code grows for a "K" beyond
// its end (as long as memory can hold it), and the list ends below its
// highest remaining "K" when its end marker is cleared.
hand editbits(const hand& x, int64_t p, bool b) {
  std::string n;
  ntgrcode(x, n);
  int64_t l = bitssize(n);
  if (p < -l) return argszero();
  if (p < 0) p += l;
  if (p >= 8 * int64_t(n.size()) && !b) return hand(bitsdeci(n));
  if (p >= 8 * int64_t(n.size()) && !argsroom(uint64_t(p))) return argszero();
  strnsetb(p, b, n);
  while (!n.empty() && n.back() == 0) n.pop_back();
  if (n.empty()) return argszero();
  return hand(bitsdeci(n));
}

// Byte p of a post set to c: in place when nothing else holds the post.
hand editpost(const hand& x, int64_t p, char c) {
  int64_t s = crclsize(x);
  if (p < 0) p += s;
  if (p < 0 || p >= s) return argszero();
  if (argslone(x)) {
    editbody(x)[p] = c;
    return x;
  }
  std::string t = crcltext(x);
  t[size_t(p)] = c;
  return crclmake(std::move(t));
}

}  // namespace

hand primcats(hand p) {
  argstwin a = argsboth(p);
  if (a.kx == 'w' || a.ky == 'w') return argszero();
  bool nx = a.kx == 'i' || a.kx == 'o', ny = a.ky == 'i' || a.ky == 'o';
  if (nx && ny) return ordsjoin(a.x, a.y);
  if (a.kx != a.ky) return argszero();
  switch (a.kx) {
    case 'u': return argsflat(a.x, a.y) ? shotmake(shottext(a.x) + shottext(a.y)) : argszero();
    case 'a': return argsflat(a.x, a.y) ? crclmake(crcltext(a.x) + crcltext(a.y)) : argszero();
    default: return editnann(a.x, a.y);
  }
}

hand primcork(hand p) {
  hand i = argsnumb(p, 3, 1);
  if (argskind(i) != 'i') return argszero();
  int64_t at = ntgrvalu(i);
  hand v = argsnumb(p, 3, 2);
  hand x = argsnumb(p, 3, 3);
  switch (argskind(x)) {
    case 'a':
      if (argskind(v) != 'u') return argszero();
      return editpost(x, at, strdchar(v));
    case 'e':
      if (at < -64 || at > 63) return argszero();
      if (!coolsane(v)) return argszero();
      return realleaf(realsetw(at, coolbool(v), truedubl(x)));
    case 'i':
    case 'o':
      if (!coolsane(v)) return argszero();
      return editbits(x, at, coolbool(v));
    case 'u':
      if (argskind(v) != 'u') return argszero();
      return shotsett(at, v, x);
    default: return argszero();
  }
}

// In place, the count keeps its number of digits: the value n - 1 is written
// from the last place back, and the places above it hold "," (zero).
hand primtail(hand p) {
  hand x = argsnumb(p, 1, 1);
  if (argskind(x) != 'a') return argszero();
  int64_t n = crclsize(x);
  if (n == 0) return argszero();
  if (!argslone(x)) return crclmake(crcltext(x).substr(0, size_t(n - 1)));
  char* text = nodebody(x.n);
  editbody(x)[n - 1] = 0;
  uint64_t v = uint64_t(n - 1);
  for (int64_t at = crclclos(x) - 1; at >= 1; --at, v /= 64) text[at] = basechar(int64_t(v % 64));
  return x;
}

hand primcopy(hand p) {
  hand a = argsnumb(p, 2, 2);
  if (argskind(a) != 'i') return argszero();
  hand x = argsnumb(p, 2, 1);
  char k = argskind(x);
  if (k == 'w' || !argsflat(x)) return argszero();
  std::string s = editbyts(x, k);
  if (!s.empty()) std::memcpy(ntgrptrb(a), s.data(), s.size());
  return hand("I");
}

const primrow editrows[4] = {
    {"cats", 2, primcats}, {"copy", 2, primcopy}, {"cork", 3, primcork}, {"tail", 1, primtail},
};
