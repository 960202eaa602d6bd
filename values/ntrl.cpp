/*
 * Recognises naturals and turns them into machine words, quotients and reals. Words come from the
 * literal code: ntgrcell splits a term into cell bits and a tail, ntrlcode codes the tail, and
 * ntrlvalu joins the two. Quotients and reals go through the decimal text of ntgrread instead,
 * after asserting the form.
 */
#include "values/ntrl.h"

#include <cstdlib>

#include "host/must.h"
#include "terms/adgt.h"
#include "values/dcml.h"
#include "values/dgts.h"
#include "values/ntgr.h"
#include "values/real.h"

namespace {

using wide = unsigned __int128;

// The literal code of a leaf's text modulo 2^128, read in one pass over the
// digits; false when the text has no code.
bool ntrlcode(const hand& p, wide& n) {
  if (p.t() == 'K') {
    n = 1;
    return true;
  }
  std::string t = p.nodetext();
  if (t.empty()) return false;
  size_t k = 0;
  while (k < t.size() && t[k] == '0') k++;
  wide v = 0;
  for (size_t i = k; i < t.size(); i++) {
    if (!adgtsane(t[i])) return false;
    v = v * 10 + wide(t[i] - '0');
  }
  wide m = 2 * v + 1;
  // Each leading zero doubles 2v + 1: "5" gives 11 - 1 = 10, and "0" gives 2 - 1 = 1, the same
  // code as "K". Shifting by 128 or more is undefined, hence the test.
  n = (k < 128 ? m << k : 0) - 1;
  return true;
}

}  // namespace

bool ntrlsane(const hand& p) {
  if (p.u()) {
    const char* s = p.s();
    if (s[0] == 'K' || (s[0] == '0' && s[1] == 0)) return true;
    if (s[0] == '0') return false;
    return adgtsane(s[0]);
  }
  hand g = p.q();
  if (g.u() || g.q().t() != 'J') return false;
  return g.r().t() == 'H';
}

void ntrlmust(const hand& p) { MUST(ntrlsane(p)); }

hand ntrlmake(uint64_t x) { return hand(std::to_string(x)); }

uint64_t ntrlvalu(const hand& p) {
  std::string bits;
  hand tail;
  wide n;
  if (!ntgrcell(p, bits, tail) || !ntrlcode(tail, n)) return 0;
  size_t c = bits.size();
  // The cell bits go below the tail's code: bits 0, 1 before the tail "1" (code 2) give 8 | 2 =
  // 10, so the value is 5.
  n = c < 128 ? n << c : 0;
  for (size_t j = 0; j < c && j < 128; j++)
    if (bits[j]) n |= wide(1) << j;
  return uint64_t(n >> 1);
}

int64_t ntrlword(const hand& p) { return int64_t(ntrlvalu(p)); }

char* ntrladdr(const hand& p) { return reinterpret_cast<char*>(uintptr_t(ntrlvalu(p))); }

std::string ntrltext(const hand& p) { return ntgrtext(p); }

bool ntrlnull(const hand& p) { return ntgrnull(p); }

hand ntrlquot(const hand& q, const hand& r) {
  ntrlmust(q);
  ntrlmust(r);
  if (ntrlnull(r)) return hand("Z");
  std::string a = ntgrread(q), b = ntgrread(r);
  // An empty text from either operand gives "Z", just as a zero divisor does.
  if (a.empty() || b.empty() || b == "0") return hand("Z");
  return dcmlnode(dcmlquot(dgtsdcml(a), dgtsdcml(b)));
}

hand ntrlreal(const hand& p) {
  ntrlmust(p);
  std::string t = ntgrread(p);
  return realleaf(std::strtod(t.empty() ? "0" : t.c_str(), nullptr));
}
