#include "builtins/arth.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "builtins/args.h"
#include "terms/shot.h"
#include "values/crcl.h"
#include "values/dyad.h"
#include "values/ntgr.h"
#include "values/real.h"
#include "values/true.h"

namespace {

bool arthtext(char k) { return k == 'a' || k == 'u'; }

// The bytes of a post, or the element text of a zits.
std::string arthbody(const hand& x, char k) { return k == 'a' ? crcltext(x) : shottext(x); }

hand arthwrap(std::string s, char k) { return k == 'a' ? crclmake(std::move(s)) : shotmake(std::move(s)); }

// x cut by the integer y: a count n > 0 drops the first n bytes, n <= 0 keeps
// the first size + n; a count as large as the text leaves it empty.
hand arthcuts(const hand& x, char k, const hand& y) {
  int64_t n = ntgrvalu(y);
  uint64_t m = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
  if (!argsflat(x)) return argszero();
  std::string s = arthbody(x, k);
  uint64_t size = s.size();
  if (m > size) return argszero();
  if (m == size) return arthwrap("", k);
  if (n <= 0) return arthwrap(s.substr(0, size_t(size - m)), k);
  return arthwrap(s.substr(size_t(m)), k);
}

// A text of `size` bytes can be built as a repetition: on its way into its
// leaf it is held three times at once (the repetition, the leaf's text, the
// leaf), and all of that must fit in the machine's memory.
bool arthroom(uint64_t size) { return size <= UINT64_MAX / 3 && argsroom(3 * size); }

// x repeated y times, by doubling from the highest set bit of y down. A
// result too large to hold answers "Z" before anything is built.
hand arthreps(const hand& x, char k, const hand& y) {
  int64_t n = ntgrvalu(y);
  if (n < 0) return argszero();
  if (n == 0) return arthwrap("", k);
  if (!argsflat(x)) return argszero();
  std::string s = arthbody(x, k);
  if (!s.empty() && (s.size() > UINT64_MAX / uint64_t(n) || !arthroom(uint64_t(n) * s.size())))
    return argszero();
  int t = 62;
  while (!((n >> t) & 1)) --t;
  std::string r = s;
  r.reserve(size_t(uint64_t(n) * s.size()));
  for (int i = t - 1; i >= 0; --i) {
    r += r;
    if ((n >> i) & 1) r += s;
  }
  return arthwrap(std::move(r), k);
}

// The power |x|^y of integers has at least y * log10|x| decimal digits; one
// whose digits could not be held answers "Z" before anything is computed.
// 0, 1 and -1 take exponents of any size, and a negative exponent gives 0.
bool arthhuge(const hand& x, const hand& y) {
  std::string a = ntgrtext(x), b = ntgrtext(y);
  if (a.size() > 1 && a[0] == '0') a.erase(0, 1);
  if (a == "0" || a == "1" || b[0] == '0') return false;
  if (b.size() > 18) return true;
  double lg = double(a.size()) + std::log10(std::strtod(("0." + a.substr(0, 17)).c_str(), nullptr));
  double digits = std::strtod(b.c_str(), nullptr) * lg;
  return digits >= 1e18 || !arthroom(uint64_t(digits));
}

hand arthreal(char op, double x, double y) {
  switch (op) {
    case '+': return realleaf(x + y);
    case '-': return realleaf(x - y);
    case '*': return realleaf(x * y);
    case '/': return realleaf(x / y);
    case '%': return realleaf(std::fmod(x, y));
    default: return realleaf(std::pow(x, y));
  }
}

hand arthntgr(char op, const hand& x, const hand& y) {
  switch (op) {
    case '+': return ntgrplus(x, y);
    case '-': return ntgrsubt(x, y);
    case '*': return ntgrmult(x, y);
    case '/': return ntgrquot(x, y);
    case '%': return ntgrmodu(x, y);
    default: return arthhuge(x, y) ? argszero() : ntgrpowr(x, y);
  }
}

hand arthdyad(char op, const hand& x, const hand& y) {
  if (op == '+') return dyadplus(x, y);
  if (op == '-') return dyaddash(x, y);
  return argszero();
}

// The operation on two machine words, when its result is one too: false on
// overflow, for a zero divisor and for powers, which the exact code takes.
bool arthword(char op, int64_t x, int64_t y, int64_t& r) {
  switch (op) {
    case '+': return !__builtin_add_overflow(x, y, &r);
    case '-': return !__builtin_sub_overflow(x, y, &r);
    case '*': return !__builtin_mul_overflow(x, y, &r);
    case '/':
      if (y == 0 || (x == INT64_MIN && y == -1)) return false;
      r = x / y;
      return true;
    case '%':
      if (y == 0) return false;
      // The remainder takes the sign of y; x % -1 is 0 (and INT64_MIN % -1
      // would overflow).
      r = y == -1 ? 0 : x % y;
      if (r != 0 && (r < 0) != (y < 0)) r += y;
      return true;
    default: return false;
  }
}

hand arthcalc(char op, const hand& p) {
  int64_t wx, wy, wr;
  if (argsword(p, wx, wy) && arthword(op, wx, wy, wr)) return ntgrmake(wr);
  argstwin a = argsboth(p);
  if (a.kx == 'w' || a.ky == 'w') return argszero();
  const hand &x = a.x, &y = a.y;
  char kx = a.kx, ky = a.ky;
  if (arthtext(kx) && ky == 'i') {
    if (op == '-') return arthcuts(x, kx, y);
    if (op == '*') return arthreps(x, kx, y);
  }
  if (kx != ky) {
    if (arthtext(kx) || arthtext(ky)) return argszero();
    return arthreal(op, truedubl(truecast(x)), truedubl(truecast(y)));
  }
  switch (kx) {
    case 'e': return arthreal(op, truedubl(x), truedubl(y));
    case 'i': return arthntgr(op, x, y);
    case 'o': return arthdyad(op, x, y);
    case 'a': return op == '+' && argsflat(x, y) ? crclmake(crcltext(x) + crcltext(y)) : argszero();
    default:
      if (op == '+') return argsflat(x, y) ? shotmake(shottext(x) + shottext(y)) : argszero();
      if (op == '-') return x(y);
      return argszero();
  }
}

}  // namespace

hand primplus(hand p) { return arthcalc('+', p); }
hand primdash(hand p) { return arthcalc('-', p); }
hand primmult(hand p) { return arthcalc('*', p); }
hand primover(hand p) { return arthcalc('/', p); }
hand primcent(hand p) { return arthcalc('%', p); }
hand primpowa(hand p) { return arthcalc('^', p); }

const primrow arthrows[6] = {
    {"cent", 2, primcent}, {"dash", 2, primdash}, {"mult", 2, primmult},
    {"over", 2, primover}, {"plus", 2, primplus}, {"powa", 2, primpowa},
};
