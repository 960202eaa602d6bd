#include "terms/nest.h"

#include "host/must.h"
#include "terms/self.h"
#include "bytes/strn.h"

// The integer square root by bisection. mid*mid > a is tested as mid > a/mid,
// which is exact for every 64-bit argument.
uint64_t nestroot(uint64_t a) {
  if (a == UINT64_MAX) a = UINT64_MAX - 1;
  uint64_t lo = 0, hi = a + 1;
  while (hi != lo + 1) {
    uint64_t mid = lo + (hi - lo) / 2;
    if (mid > a / mid) hi = mid;
    else lo = mid;
  }
  return lo;
}

uint64_t nestpair(uint64_t a, uint64_t b) {
  if (a <= b) return b * b + 2 * a + 1;
  return nestpair(b, a) + 1;
}

uint64_t nestfrst(uint64_t p) {
  uint64_t b = nestroot(p - 1), d = p - b * b - 1;
  return d % 2 == 0 ? d / 2 : b;
}

uint64_t nestscnd(uint64_t p) {
  uint64_t b = nestroot(p - 1), d = p - b * b - 1;
  return d % 2 == 0 ? b : (d - 1) / 2;
}

std::string nestcode(uint64_t p) {
  if (p == 0) return "[]";
  MUST(p<677);
  return "[" + nestcode(nestfrst(p)) + nestcode(nestscnd(p)).substr(1);
}

std::string nestpbig(const std::string& a, const std::string& b) {
  if (strnless(b, a)) return strnincr(nestpbig(b, a));
  return strnincr(strnplus(strnmult(b, b), strnmuln(a, 2)));
}

namespace {

// p - 1 = b*b + d with b the root of p - 1.
void nestsplt(const std::string& p, std::string& b, std::string& d) {
  std::string q = strndecr(p);
  b = strnroot(q);
  d = strnmins(q, strnmult(b, b));
}

}  // namespace

std::string nestfbig(const std::string& p) {
  std::string b, d;
  nestsplt(p, b, d);
  return strneven(d) ? strnhalf(d) : b;
}

std::string nestsbig(const std::string& p) {
  std::string b, d;
  nestsplt(p, b, d);
  return strneven(d) ? b : strndivn(strndecr(d), 2);
}

// Both components of x are at most the root of x - 1, so the recursion is
// only about log log x levels deep.
hand nestnode(const std::string& x) {
  if (strnzero(x)) return hand("[]");
  return selfpair(nestnode(nestfbig(x)), nestnode(nestsbig(x)));
}
