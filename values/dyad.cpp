/*
 * Strips a term to its payload, computes there and rebuilds a leaf. dyadread asserts the form and
 * divides the code by four, sums and comparisons split the payload into sign bit and magnitude and
 * leave the bit work to the rake functions, and dyadleaf puts the "00" back. The void and zero
 * must be sorted out before a sign is changed, since setting or clearing bit 0 would turn one into
 * the other.
 */
#include "values/dyad.h"

#include "host/must.h"
#include "values/bits.h"
#include "values/dgts.h"
#include "values/ords.h"
#include "values/rage.h"
#include "values/rake.h"
#include "bytes/strn.h"
#include "values/true.h"
#include "bytes/word.h"

namespace {

// The payload of a dyadic node: its code without the two lowest list bits;
// false for a list that has no code.
bool dyadread(const hand& p, std::string& d) {
  dyadmust(p);
  std::string s = ordsbits(p);
  if (s.empty()) return false;
  // Dividing by four drops the two ones that stand for "00": "001" has code 11, so its payload is
  // 2, a clear sign bit and one magnitude bit.
  d = bitssize(s) < 2 ? std::string() : strntrim(strndivn(s, 4));
  return true;
}

hand dyadfail() { return hand("Z"); }

}  // namespace

bool dyadsane(hand p) {
  if (p.u()) return p.s()[0] == '0' && p.s()[1] == '0';
  // Two levels of ((J K) x) cells at most are looked at.
  auto cell = [](const hand& c) {
    if (c.u()) return false;
    hand g = c.q();
    return g.p() && g.q().t() == 'J' && g.r().t() == 'K';
  };
  if (!cell(p)) return false;
  hand x = p.r();
  // The second K comes from a leaf's own '0' or from another cell, whose tail is left unchecked.
  return x.u() ? x.t() == '0' : cell(x);
}

void dyadmust(hand p) { MUST(dyadsane(p)); }

std::string dyadbits(hand p) {
  std::string d;
  return dyadread(p, d) ? d : std::string();
}

hand dyadplus(hand a, hand b) {
  // Both are asserted first because the || below skips b when a cannot be read, and b's assertion
  // with it.
  dyadmust(a);
  dyadmust(b);
  std::string x, y;
  if (!dyadread(a, x) || !dyadread(b, y)) return dyadfail();
  return dyadleaf(dyadaddx(x, y));
}

hand dyaddash(hand a, hand b) {
  dyadmust(a);
  dyadmust(b);
  std::string x, y;
  if (!dyadread(a, x) || !dyadread(b, y)) return dyadfail();
  return dyadleaf(dyadaddx(x, dyadnegt(y)));
}

hand dyadwave(hand a) {
  std::string x;
  if (!dyadread(a, x)) return dyadfail();
  return dyadleaf(dyadnegt(x));
}

bool dyadbuck(hand a) {
  dyadmust(a);
  // Bit 2 of the code is bit 0 of the payload, so the sign needs no division.
  return ordsgetb(2, a);
}

bool dyadless(hand a, hand b) {
  std::string x = dyadbits(a), y = dyadbits(b);
  if (dyadvoid(x)) return !dyadvoid(y);
  if (dyadvoid(y)) return false;
  bool sx = dyadposi(x), sy = dyadposi(y);
  if (sx != sy) return sy;
  std::string mx = dyadabso(x), my = dyadabso(y);
  return sx ? rakeless(mx, my) : rakeless(my, mx);
}

bool dyadgteq(hand a, hand b) { return !dyadless(a, b); }

hand dyadcent(hand, hand) { return dyadfail(); }

hand dyadmult(hand, hand) { return dyadfail(); }

hand dyadover(hand, hand) { return dyadfail(); }

hand dyadpowa(hand, hand) { return dyadfail(); }

hand dyadreal(hand p) {
  std::string d;
  if (!dyadread(p, d)) return truezero();
  if (dyadvoid(d)) return truenann();
  if (dyadzero(d)) return truezero();
  std::string r = dyadabso(d);
  int64_t e = rakerank(r);
  if (e > 1023 || e < -1074) return truenann();
  uint64_t w = dyadposi(d) ? 0 : uint64_t(1) << 63;
  if (e >= -1022) {
    // The leading bit at e is the implicit one.
    w |= uint64_t(e + 1023) << 52;
    // Bits below position e - 52 are not copied, which gives the truncation toward zero.
    for (int64_t j = 0; j < 52; j++)
      if (rakegetb(e - 1 - j, r)) w |= uint64_t(1) << (51 - j);
  } else {
    // Subnormals have no implicit bit: position -1074 lands on bit 0, -1023 on bit 51.
    for (int64_t q = e; q >= -1074; q--)
      if (rakegetb(q, r)) w |= uint64_t(1) << (q + 1074);
  }
  return truemake(worddubl(w));
}

hand dyadleaf(const std::string& d) {
  if (dyadvoid(d)) return hand("00");
  return hand("00" + bitsdecb(d));
}

bool dyadvoid(const std::string& d) { return strnzero(d); }

bool dyadzero(const std::string& d) { return strnlong(d) == 1; }

bool dyadposi(const std::string& d) { return strngetb(0, d); }

std::string dyadabso(const std::string& d) {
  std::string r(d);
  return strnsetb(0, true, r);
}

std::string dyadnegt(const std::string& d) {
  if (dyadvoid(d) || dyadzero(d)) return d;
  return dyadsign(!dyadposi(d), d);
}

std::string dyadsign(bool s, const std::string& d) {
  if (dyadvoid(d) || dyadzero(d)) return d;
  std::string r(d);
  return strnsetb(0, s, r);
}

std::string& dyadsetb(int64_t x, bool b, std::string& d) { return strnsetb(rageindx(x), b, d); }

std::string dyadaddx(const std::string& a, const std::string& b) {
  if (dyadvoid(a)) return a;
  if (dyadvoid(b)) return b;
  if (dyadzero(a)) return b;
  if (dyadzero(b)) return a;
  bool sa = dyadposi(a), sb = dyadposi(b);
  std::string x = dyadabso(a), y = dyadabso(b);
  if (sa == sb) return dyadsign(sa, rakeplus(x, y));
  if (rakeless(x, y)) return dyadsign(sb, rakesubs(y, x));
  // Equal magnitudes of opposite sign end here; dyadsign leaves a zero difference unchanged, so it
  // cannot become the void.
  return dyadsign(sa, rakesubs(x, y));
}
