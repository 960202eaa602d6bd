#include "engine/huge.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "bytes/limb.h"
#include "host/must.h"
#include "values/dcml.h"

namespace {

constexpr uint32_t HUGEBASE = uint32_t(LIMBDECI);  // the limbs of decimal digit strings
// Limbs an object can hold (two in each of its at most 65,535 items).
constexpr size_t HUGEMOST = 2 * 65535;

// An integer seen as sign and magnitude; a small one is spread into own.
struct hugeview {
  bool neg;
  const uint32_t* d;
  size_t n;
  uint32_t own[3];
};

void hugeseen(item x, hugeview& w) {
  if (itemsmal(x)) {
    int64_t v = itemvalu(x);
    w.neg = v < 0;
    uint64_t m = w.neg ? 0 - uint64_t(v) : uint64_t(v);
    w.n = 0;
    while (m) {
      w.own[w.n++] = uint32_t(m % HUGEBASE);
      m /= HUGEBASE;
    }
    w.d = w.own;
    return;
  }
  const objc* o = itemobjc(x);
  w.neg = o->lazy != 0;
  w.d = reinterpret_cast<const uint32_t*>(o->v);
  w.n = size_t(o->h.k);
}

int hugecmag(const hugeview& a, const hugeview& b) {
  if (a.n != b.n) return a.n < b.n ? -1 : 1;
  for (size_t i = a.n; i-- > 0;)
    if (a.d[i] != b.d[i]) return a.d[i] < b.d[i] ? -1 : 1;
  return 0;
}

int hugecomp(const hugeview& a, const hugeview& b) {
  bool za = a.n == 0, zb = b.n == 0;
  if (za && zb) return 0;
  bool na = a.neg && !za, nb = b.neg && !zb;
  if (na != nb) return na ? -1 : 1;
  int c = hugecmag(a, b);
  return na ? -c : c;
}

std::vector<uint32_t>& hugework() {
  static std::vector<uint32_t> r;
  return r;
}

// The item of sign neg and magnitude r (trimmed here).
item hugemake(bool neg, std::vector<uint32_t>& r) {
  limbtrim(r);
  if (r.empty()) return itemwrap(0);
  if (r.size() <= 3) {
    unsigned __int128 m = 0;
    for (size_t i = r.size(); i-- > 0;) m = m * HUGEBASE + r[i];
    unsigned __int128 most = neg ? (unsigned __int128)(uint64_t(ITEMMOST) + 1) : uint64_t(ITEMMOST);
    if (m <= most) return itemwrap(neg ? int64_t(0 - uint64_t(m)) : int64_t(uint64_t(m)));
  }
  MUST(r.size() <= HUGEMOST);
  objc* o = itemmake(ITEMHUGE, int((r.size() + 1) / 2));
  o->lazy = neg;
  o->h.k = r.size();
  std::memcpy(o->v, r.data(), r.size() * sizeof(uint32_t));
  return itemfrom(o);
}

// Sums, quotients by a small divisor and orders keep loops of their own
// rather than limb's: limbcomp takes vectors where these read an object's
// limbs in place, limbaddt carries by a division where a comparison does (a
// sixth more work on long sums), and limbdivn first inverts its divisor by a
// long division, which costs more than it saves on the few limbs most
// dividends here have.
void hugeaddm(const hugeview& a, const hugeview& b, std::vector<uint32_t>& r) {
  const hugeview& l = a.n >= b.n ? a : b;
  const hugeview& s = a.n >= b.n ? b : a;
  r.assign(l.n + 1, 0);
  uint32_t carry = 0;
  for (size_t i = 0; i < l.n; ++i) {
    uint32_t t = l.d[i] + (i < s.n ? s.d[i] : 0) + carry;
    carry = t >= HUGEBASE;
    r[i] = carry ? t - HUGEBASE : t;
  }
  r[l.n] = carry;
}

// a - b for magnitudes a >= b.
void hugesubm(const hugeview& a, const hugeview& b, std::vector<uint32_t>& r) {
  r.resize(a.n);
  limbmins<LIMBDECI>(a.d, a.n, b.d, b.n, r.data());
}

item hugeadds(const hugeview& a, const hugeview& b, bool bneg) {
  std::vector<uint32_t>& r = hugework();
  if (a.neg == bneg) {
    hugeaddm(a, b, r);
    return hugemake(a.neg, r);
  }
  if (hugecmag(a, b) >= 0) {
    hugesubm(a, b, r);
    return hugemake(a.neg, r);
  }
  hugesubm(b, a, r);
  return hugemake(bneg, r);
}

// Divides the magnitude of a by m > 0: the quotient into q, the remainder back.
uint64_t hugedivm(const hugeview& a, uint64_t m, std::vector<uint32_t>& q) {
  q.assign(a.n, 0);
  uint64_t r = 0;
  for (size_t i = a.n; i-- > 0;) {
    unsigned __int128 cur = (unsigned __int128)r * HUGEBASE + a.d[i];
    q[i] = uint32_t(cur / m);
    r = uint64_t(cur % m);
  }
  return r;
}

}  // namespace

bool hugesane(item x) { return itemheap(x) && itemobjc(x)->kind == ITEMHUGE; }

item hugeread(const char* s, size_t len, bool neg) {
  std::vector<uint32_t>& r = hugework();
  r.resize((len + 8) / 9);
  r.resize(dcmltake(s, len, r.data()));
  return hugemake(neg, r);
}

hand hugeterm(const objc* o) {
  const uint32_t* d = reinterpret_cast<const uint32_t*>(o->v);
  size_t n = size_t(o->h.k);
  std::string t(size_t(o->lazy != 0) + size_t(dcmlwide(d, n)), '0');
  dcmlputs(d, n, &t[o->lazy != 0]);
  return hand(std::move(t));
}

bool hugecalc(char op, item a, item b, item& out) {
  hugeview x, y;
  hugeseen(a, x);
  hugeseen(b, y);
  switch (op) {
    case '+':
    case '-':
      if (std::max(x.n, y.n) >= HUGEMOST) return false;
      out = hugeadds(x, y, op == '+' ? y.neg : !y.neg);
      return true;
    case '*': {
      if (x.n == 0 || y.n == 0) {
        out = itemwrap(0);
        return true;
      }
      size_t n = x.n + y.n;
      if (n > HUGEMOST) return false;
      if (n < 5) {
        std::vector<uint32_t>& r = hugework();
        r.resize(n);
        limbmult<LIMBDECI>(x.d, x.n, y.d, y.n, r.data());
        out = hugemake(x.neg != y.neg, r);
        return true;
      }
      // At least four limbs, never a small item: the product goes straight
      // into its object, which may keep one limb of room unused.
      objc* o = itemmake(ITEMHUGE, int((n + 1) / 2));
      uint32_t* d = reinterpret_cast<uint32_t*>(o->v);
      limbmult<LIMBDECI>(x.d, x.n, y.d, y.n, d);
      while (d[n - 1] == 0) n--;
      o->lazy = x.neg != y.neg;
      o->h.k = n;
      out = itemfrom(o);
      return true;
    }
    case '/':
    case '%': {
      if (y.n == 0) return false;
      std::vector<uint32_t>& r = hugework();
      if (itemsmal(b)) {
        int64_t w = itemvalu(b);
        uint64_t m = w < 0 ? 0 - uint64_t(w) : uint64_t(w);
        uint64_t rest = hugedivm(x, m, r);
        if (op == '/') {
          out = hugemake(x.neg != y.neg, r);
          return true;
        }
        if (rest == 0) {
          out = itemwrap(0);
          return true;
        }
        // The remainder takes the sign of the divisor.
        uint64_t t = x.neg == y.neg ? rest : m - rest;
        out = itemwrap(y.neg ? -int64_t(t) : int64_t(t));
        return true;
      }
      if (!itemsmal(a)) return false;
      // A small dividend under a huge divisor: as large only for -2^62 and 2^62.
      if (hugecmag(x, y) == 0) {
        out = op == '/' ? itemwrap(x.neg != y.neg ? -1 : 1) : itemwrap(0);
        return true;
      }
      if (op == '/') {
        out = itemwrap(0);
        return true;
      }
      if (x.n == 0) {
        out = itemwrap(0);
        return true;
      }
      if (x.neg == y.neg) {
        out = a;
        return true;
      }
      hugesubm(y, x, r);
      out = hugemake(y.neg, r);
      return true;
    }
    default: return false;
  }
}

int hugeordr(item a, item b) {
  hugeview x, y;
  hugeseen(a, x);
  hugeseen(b, y);
  return hugecomp(x, y);
}
