#include "values/ntgr.h"

#include <cstdlib>
#include <cstring>

#include "bytes/limb.h"
#include "host/must.h"
#include "terms/adgt.h"
#include "terms/self.h"
#include "values/dcml.h"
#include "values/bits.h"
#include "values/dgts.h"
#include "values/ntrl.h"
#include "values/real.h"

bool ntgrcode(const hand& p, std::string& n) {
  std::string bits;
  hand tail;
  if (!ntgrcell(p, bits, tail)) return false;
  std::string t = dgtscode(tail.nodetext());
  if (t.empty()) return false;
  // The cells' bits, then the tail's code above them.
  size_t c = bits.size();
  n.assign((c + 8 * t.size() + 7) / 8, '\0');
  auto set = [&n](size_t i) { n[i / 8] = char(static_cast<unsigned char>(n[i / 8]) | (1u << (i % 8))); };
  for (size_t i = 0; i < c; i++)
    if (bits[i]) set(i);
  for (size_t j = 0; j < 8 * t.size(); j++)
    if ((static_cast<unsigned char>(t[j / 8]) >> (j % 8)) & 1) set(c + j);
  while (!n.empty() && n.back() == 0) n.pop_back();
  return true;
}

namespace {

bool ntgrnega(const std::string& a) { return a[0] == '0' && a.size() > 1; }

hand ntgrfail() { return hand("Z"); }

// An operand of the products, quotients and powers: its sign and the digits
// of its magnitude, most significant first, without a leading zero (none for
// zero). The digits are read in place from a decimal leaf, and from the
// canonical literal (kept in own) of a list.
struct ntgrside {
  bool neg = false;
  const char* d = "";
  size_t n = 0;
  std::string own;
};

// The text length of a digit leaf, from its header's cache when it has one
// (measured and cached as the text is read otherwise).
size_t ntgrsize(const hand& p) {
  uint64_t wide = nodewide(p.n);
  if (wide != 0 && wide < NODETOOLONGDGTS) return size_t(wide);
  size_t len = std::strlen(p.s());
  if (wide == 0) nodesetw(p.n, len < NODETOOLONGDGTS ? len : NODETOOLONGDGTS);
  return len;
}

// False when p cannot be read as an integer.
bool ntgrtake(const hand& p, ntgrside& x) {
  const char* s;
  size_t len;
  if (p.u()) {
    if (p.t() == 'K') return true;
    s = p.s();
    len = ntgrsize(p);
    if (!dgtsseen(s, len)) return false;
  } else {
    x.own = ntgrread(p);
    if (x.own.empty()) return false;
    s = x.own.data();
    len = x.own.size();
  }
  x.neg = s[0] == '0' && len > 1;
  x.d = s + x.neg;
  x.n = len - x.neg;
  if (x.n == 1 && x.d[0] == '0') x.n = 0;
  return true;
}

// Both operands, after the assertion on each; false when one cannot be read.
bool ntgrpair(const hand& q, const hand& r, ntgrside& a, ntgrside& b) {
  ntgrmust(q);
  ntgrmust(r);
  return ntgrtake(q, a) && ntgrtake(r, b);
}

limbvect ntgrlimb(const ntgrside& x) { return dcmltake(x.d, x.n); }

// Magnitudes of up to 19 digits fit a machine word.
constexpr size_t NTGRWORD = 19;
// Sums of magnitudes up to NTGRSUMS digits are taken on words; longer ones
// on their digits, which is as quick from five digits on.
constexpr size_t NTGRSUMS = 4;
// Products whose operands have up to NTGRSHRT digits together, and powers of
// up to NTGRPOWS digits, work on limbs of 10^8, which are read and written
// sixteen digits at a time; longer ones on limbs of 10^9, of fewer limb
// products.
constexpr size_t NTGRSHRT = 8000;
constexpr size_t NTGRPOWS = 4000;

uint64_t ntgrmach(const ntgrside& x) {
  uint64_t v = 0;
  for (size_t i = 0; i < x.n; i++) v = v * 10 + uint64_t(x.d[i] - '0');
  return v;
}

// A new canonical leaf of len digits, which put writes, minus it when neg.
template <typename F>
hand ntgrform(bool neg, int64_t len, F put) {
  if (len == 0) return hand("0");
  node* u = nodeleaf(len + neg, neg ? '0' : '1');
  char* text = nodebody(u);
  if (neg) *text++ = '0';
  put(text);
  return hand(u);
}

// A new canonical leaf of the magnitude w (n limbs of 10^9) or v, minus it
// when neg.
hand ntgrleaf(bool neg, const uint32_t* w, size_t n) {
  return ntgrform(neg, dcmlwide(w, n), [&](char* text) { dcmlputs(w, n, text); });
}

hand ntgrleaf(bool neg, const limbvect& w) { return ntgrleaf(neg, w.data(), w.size()); }

// The same for n limbs of 10^8.
hand ntgrleaf8(bool neg, const uint32_t* w, size_t n) {
  return ntgrform(neg, dcmlspan(w, n), [&](char* text) { dcmlpour(w, n, text); });
}

hand ntgrleaf(bool neg, uint64_t v) {
  if (v <= uint64_t(INT64_MAX)) return ntgrmake(neg ? -int64_t(v) : int64_t(v));
  return ntgrleaf(neg, limbfrom<LIMBDECI>(v));
}

}  // namespace

bool ntgrsane(const hand& p) {
  if (p.u()) {
    const char* s = p.s();
    if (s[0] == 'K') return true;
    if (s[0] == '0') return s[1] != '0';
    return adgtsane(s[0]);
  }
  hand g = p.q();
  if (g.u()) return false;
  if (g.q().t() != 'J') return false;
  char b = g.r().t();
  if (b == 'H') return true;
  if (b != 'K') return false;
  hand x = p.r();
  if (x.u()) return x.t() == 'K' || adgtsane(x.t());
  hand l = x.q();
  return l.p() && l.q().t() == 'J' && l.r().t() == 'H';
}

void ntgrmust(const hand& p) { MUST(ntgrsane(p)); }

bool ntgrposi(const hand& p) {
  if (p.u()) {
    const char* s = p.s();
    return !(s[0] == '0' && s[1] != 0 && s[1] != '0');
  }
  hand g = p.q();
  if (g.u()) return true;
  return g.q().t() != 'J' || g.r().t() != 'K';
}

hand ntgrmagn(const hand& p) {
  if (p.u()) {
    const char* s = p.s();
    if (s[0] == '0' && s[1] != 0) return hand(p.nodetext().substr(1));
    return p;
  }
  if (!ntgrposi(p)) return p.r();
  return p;
}

bool ntgrnull(const hand& p) { return p.u() && (p.t() == 'K' || (p.s()[0] == '0' && p.s()[1] == 0)); }

hand ntgrmake(int64_t x) {
  if (x == 0) return hand("0");
  uint64_t m = x > 0 ? uint64_t(x) : 0 - uint64_t(x);
  char b[24];
  int i = 24;
  while (m) {
    b[--i] = char('0' + m % 10);
    m /= 10;
  }
  if (x < 0) b[--i] = '0';
  node* u = nodeleaf(24 - i, b[i]);
  std::memcpy(nodebody(u), b + i, size_t(24 - i));
  return hand(u);
}

bool ntgrfits(const node* u, int64_t& v) {
  if (!nodegetu(u)) return false;
  const char* s = nodebody(u);
  if (s[0] == 'K' || (s[0] == '0' && s[1] == 0)) {
    v = 0;
    return true;
  }
  bool neg = s[0] == '0';
  const char* d = s + neg;
  if (*d < '1' || *d > '9') return false;
  uint64_t m = 0;
  int i = 0;
  // 19 digits stay below 10^19 < 2^64.
  for (; d[i] >= '0' && d[i] <= '9'; ++i) {
    if (i == 19) return false;
    m = m * 10 + uint64_t(d[i] - '0');
  }
  if (d[i] != 0) return false;
  if (m > (neg ? uint64_t(1) << 63 : uint64_t(INT64_MAX))) return false;
  v = neg ? int64_t(0 - m) : int64_t(m);
  return true;
}

int64_t ntgrword(const hand& p) {
  if (!ntgrgood(p)) return 0;
  uint64_t u = ntrlvalu(ntgrmagn(p));
  return int64_t(ntgrposi(p) ? u : 0 - u);
}

int64_t ntgrvalu(const hand& p) { return ntgrword(p); }

char* ntgrptrb(const hand& p) { return reinterpret_cast<char*>(uintptr_t(uint64_t(ntgrword(p)))); }

char* ntgrptra(const hand& p) { return reinterpret_cast<char*>(uintptr_t(uint64_t(ntgrvalu(p)))); }

std::string ntgrtext(const hand& p) {
  ntgrmust(p);
  if (p.u()) return p.t() == 'K' ? "0" : p.nodetext();
  return bitsdeci(ntgrbits(p));
}

std::string ntgrbits(const hand& p) {
  ntgrmust(p);
  std::string n;
  return ntgrcode(p, n) ? n : "";
}

std::string ntgrdcml(const hand& p) {
  ntgrmust(p);
  return dgtsdcml(ntgrread(p));
}

bool ntgreven(const hand& p) {
  ntgrmust(p);
  return dcmleven(ntgrdcml(p));
}

hand ntgrreal(const hand& p) {
  ntgrmust(p);
  std::string t = ntgrread(p);
  if (t.empty()) t = "0";
  if (ntgrnega(t)) t[0] = '-';
  return realleaf(std::strtod(t.c_str(), nullptr));
}

std::string ntgrread(const hand& p) {
  if (!ntgrsane(p)) return "";
  if (p.u()) {
    if (p.t() == 'K') return "0";
    std::string t = p.nodetext();
    return dgtsform(t) ? t : "";
  }
  std::string n;
  if (!ntgrcode(p, n)) return "";
  std::string t = bitsdeci(n);
  return dgtssane(t) ? t : "";
}

// A list is read when its cells and tail are well formed and its code does
// not begin with two ones (a dyadic code): its first element is H, or K then
// H. Only the first two elements matter, so the tail's digits are tested but
// not converted.
bool ntgrgood(const hand& p) {
  if (!ntgrsane(p)) return false;
  if (p.u()) return p.t() == 'K' || dgtsform(p.nodetext());
  std::string bits;
  hand tail;
  if (!ntgrcell(p, bits, tail)) return false;
  int first = -1;  // the tail list's first element: 1 K, 0 H, -1 none
  if (tail.t() != 'K') {
    std::string t = tail.nodetext();
    if (!dgtsform(t)) return false;
    size_t k = t.find_first_not_of('0');
    if (k != std::string::npos)
      first = k > 0;
    else if (t.size() > 1)
      first = 1;
  }
  if (!bits[0]) return true;
  int second = bits.size() > 1 ? bits[1] : first;
  return second == 0;
}

bool ntgrcell(const hand& p, std::string& bits, hand& tail) {
  bits.clear();
  hand x = p;
  while (x.p()) {
    hand g = x.q();
    if (g.u() || g.q().t() != 'J') return false;
    char b = g.r().t();
    if (b != 'K' && b != 'H') return false;
    bits.push_back(b == 'K');
    x = x.r();
  }
  tail = x;
  return true;
}

namespace {

// a + b, or a - b when flip, on the magnitudes' digits: the larger
// magnitude's sign when the signs differ.
hand ntgrsums(const hand& q, const hand& r, bool flip) {
  ntgrside a, b;
  if (!ntgrpair(q, r, a, b)) return ntgrfail();
  bool nb = b.neg != flip;
  if (a.n <= NTGRSUMS && b.n <= NTGRSUMS) {
    uint64_t x = ntgrmach(a), y = ntgrmach(b);
    if (a.neg == nb) return ntgrleaf(a.neg, x + y);
    return x >= y ? ntgrleaf(a.neg, x - y) : ntgrleaf(nb, y - x);
  }
  // The operand of more digits, or of the larger magnitude, as x.
  const ntgrside* x = &a;
  const ntgrside* y = &b;
  if (a.neg == nb) {
    if (a.n < b.n) std::swap(x, y);
    return ntgrform(a.neg, int64_t(dcmlsumw(x->d, x->n, y->d, y->n)),
                    [&](char* text) { dcmlsums(x->d, x->n, y->d, y->n, text); });
  }
  // Digits the two share at the top are zeros of the difference, and so may
  // be more below them.
  size_t k = a.n == b.n ? dcmlsame(a.d, b.d, a.n) : 0;
  if (k == a.n && a.n == b.n) return hand("0");
  bool neg = a.neg;
  if (a.n < b.n || (a.n == b.n && a.d[k] < b.d[k])) {
    std::swap(x, y);
    neg = nb;
  }
  size_t n = x->n - k;
  hand c = ntgrform(neg, int64_t(n), [&](char* text) { dcmldiff(x->d + k, n, y->d + k, y->n - k, text); });
  const char* t = c.s() + neg;
  size_t z = 0;
  while (t[z] == '0') z++;
  if (z == 0) return c;
  return ntgrform(neg, int64_t(n - z), [&](char* text) { std::memcpy(text, t + z, n - z); });
}

}  // namespace

hand ntgrplus(const hand& q, const hand& r) { return ntgrsums(q, r, false); }

hand ntgrsubt(const hand& q, const hand& r) { return ntgrsums(q, r, true); }

hand ntgrnegt(const hand& q) {
  ntgrmust(q);
  if (!ntgrgood(q)) return ntgrfail();
  if (q.u()) {
    if (q.t() == 'K' || ntgrnull(q)) return q;
    std::string t = q.nodetext();
    if (t[0] == '0') return hand(t.substr(1));
    return hand("0" + t);
  }
  if (!ntgrposi(q)) return q.r();
  return selfbina(hand("J"), hand("K"), q);
}

// The product is written straight into the text of the result leaf.
hand ntgrmult(const hand& q, const hand& r) {
  ntgrside a, b;
  if (!ntgrpair(q, r, a, b)) return ntgrfail();
  bool neg = a.neg != b.neg;
  if (a.n == 0 || b.n == 0) return hand("0");
  if (a.n + b.n <= NTGRWORD) return ntgrleaf(neg, ntgrmach(a) * ntgrmach(b));
  if (a.n + b.n <= NTGRSHRT) {
    size_t nx = (a.n + 7) / 8, ny = (b.n + 7) / 8;
    limbroom<uint32_t, 512> room;
    uint32_t* x = room.take(2 * (nx + ny));
    uint32_t *y = x + nx, *z = y + ny;
    nx = dcmlgrab(a.d, a.n, x);
    ny = dcmlgrab(b.d, b.n, y);
    size_t nz = nx + ny;
    limbmult<LIMBOCTS>(x, nx, y, ny, z);
    return ntgrleaf8(neg, z, limbtrim(z, nz));
  }
  return ntgrleaf(neg, limbmult<LIMBDECI>(ntgrlimb(a), ntgrlimb(b)));
}

namespace {

// |q| / |r| (quot) or q mod r, for r not zero: by machine words when both
// fit one, by one limb pass when the divisor fits one below 10^18, on limbs
// of 10^8 by the schoolbook division of signed digits (limbsign) up to a
// divisor or quotient of 9 LIMBNEWS digits, and on limbs of 10^9 by Newton's
// division above. The remainder is |q| mod |r| when the signs agree and
// |r| minus it when they differ (unless it is 0), with the sign of r.
hand ntgrdivs(const ntgrside& a, const ntgrside& b, bool quot) {
  bool neg = quot ? a.neg != b.neg : b.neg;
  auto rest = [&](uint64_t r) { return ntgrleaf(neg, r == 0 || a.neg == b.neg ? r : ntgrmach(b) - r); };
  if (a.n <= NTGRWORD && b.n <= NTGRWORD) {
    uint64_t x = ntgrmach(a), y = ntgrmach(b);
    return quot ? ntgrleaf(neg, x / y) : rest(x % y);
  }
  if (b.n < NTGRWORD) {
    limbroom<uint32_t, 256> room;
    uint32_t* w = room.take(a.n / 9 + 1);
    size_t n = dcmltake(a.d, a.n, w);
    uint64_t r = limbdivn<LIMBDECI>(w, n, ntgrmach(b));
    return quot ? ntgrleaf(neg, w, limbtrim(w, n)) : rest(r);
  }
  if (b.n < 9 * LIMBNEWS || a.n < b.n + 9 * LIMBNEWS) {
    size_t na = (a.n + 7) / 8, nb = (b.n + 7) / 8;
    limbroom<uint32_t, 512> room;
    uint32_t* x = room.take(2 * na + 2 * nb + 1);
    uint32_t *y = x + na, *q = y + nb, *r = q + na + 1;
    na = dcmlgrab(a.d, a.n, x);
    nb = dcmlgrab(b.d, b.n, y);
    if (na < nb) {
      if (quot) return hand("0");
      std::copy(x, x + na, r);
      std::fill(r + na, r + nb, 0);
    } else {
      limbsign(x, na, y, nb, quot ? q : nullptr, quot ? nullptr : r);
      if (quot) return ntgrleaf8(neg, q, na - nb + 1 - (q[na - nb] == 0));
    }
    size_t nr = limbtrim(r, nb);
    if (nr > 0 && a.neg != b.neg) {  // r = |b| - r
      limbmins<LIMBOCTS>(y, nb, r, nb, r);
      nr = limbtrim(r, nb);
    }
    return ntgrleaf8(neg, r, nr);
  }
  limbvect qs, rs;
  limbdivi<LIMBDECI>(ntgrlimb(a), ntgrlimb(b), qs, rs);
  if (quot) return ntgrleaf(neg, qs);
  if (!rs.empty() && a.neg != b.neg) rs = limbmins<LIMBDECI>(ntgrlimb(b), rs);
  return ntgrleaf(neg, rs);
}

}  // namespace

hand ntgrquot(const hand& q, const hand& r) {
  ntgrside a, b;
  if (!ntgrpair(q, r, a, b) || b.n == 0) return ntgrfail();
  return ntgrdivs(a, b, true);
}

hand ntgrmodu(const hand& q, const hand& r) {
  ntgrside a, b;
  if (!ntgrpair(q, r, a, b) || b.n == 0) return ntgrfail();
  return ntgrdivs(a, b, false);
}

hand ntgrpowr(const hand& q, const hand& r) {
  ntgrside a, b;
  if (!ntgrpair(q, r, a, b)) return ntgrfail();
  if (b.neg) return hand("0");
  if (b.n == 0) return hand("1");
  bool odd = (b.d[b.n - 1] - '0') % 2 != 0, neg = a.neg && odd;
  // 0, 1 and -1 stay what they are (up to the sign) for exponents of any size.
  if (a.n == 0) return hand("0");
  if (a.n == 1 && a.d[0] == '1') return hand(neg ? "01" : "1");
  if (b.n > NTGRWORD) {
    std::string t = dcmltext(dcmlpowr(dgtsdcml(std::string(a.d, a.n)), dgtsdcml(std::string(b.d, b.n))));
    return hand(neg ? "0" + t : t);
  }
  uint64_t e = ntgrmach(b);
  if (a.n <= NTGRWORD) {
    // Machine words while the power fits one.
    uint64_t x = ntgrmach(a), p = 1;
    bool over = false;
    for (int i = 64 - __builtin_clzll(e); i-- > 0 && !over;) {
      over = __builtin_mul_overflow(p, p, &p);
      if ((e >> i) & 1) over = over || __builtin_mul_overflow(p, x, &p);
    }
    if (!over) return ntgrleaf(neg, p);
  }
  limbroom<uint32_t, 64> base;
  uint32_t* w = base.take(a.n / 8 + 1);
  size_t n = dcmlgrab(a.d, a.n, w), room = limbpows<LIMBOCTS>(w, n, e);
  limbroom<uint32_t, 1024> space;
  if (8 * room <= NTGRPOWS) {
    uint32_t* p = space.take(2 * room);
    return ntgrleaf8(neg, p, limbpowr<LIMBOCTS>(w, n, e, p, p + room));
  }
  n = dcmltake(a.d, a.n, w);
  room = limbpows<LIMBDECI>(w, n, e);
  uint32_t* p = space.take(2 * room);
  return ntgrleaf(neg, p, limbpowr<LIMBDECI>(w, n, e, p, p + room));
}

bool ntgrless(const hand& q, const hand& r) {
  ntgrmust(q);
  ntgrmust(r);
  std::string a = ntgrread(q), b = ntgrread(r);
  if (a.empty()) a = "0";
  if (b.empty()) b = "0";
  bool pa = !ntgrnega(a), pb = !ntgrnega(b);
  if (pa != pb) return pb;
  if (pa) return dcmllthn(dgtsdcml(a), dgtsdcml(b));
  return dcmllthn(dgtsdcml(b), dgtsdcml(a));
}

bool ntgrgteq(const hand& q, const hand& r) { return !ntgrless(q, r); }
