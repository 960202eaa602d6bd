#include "values/dgts.h"

#include <immintrin.h>

#include <algorithm>

#include "host/must.h"
#include "terms/adgt.h"
#include "values/dcml.h"
#include "bytes/limb.h"

// Literal codes are converted between decimal and binary on machine words:
// the digits go nine at a time into limbs of base 10^9 and from there into
// 32-bit limbs, and back (limbradx: Horner's rule on short numbers, halves
// joined by products with powers of the base on long ones).

namespace {

// The natural that a text of decimal digits spells, as 32-bit limbs.
limbvect dgtsbins(const char* s, size_t len) { return limbradx<LIMBDECI, LIMBBITS>(dcmltake(s, len)); }

// The decimal digits of a natural in 32-bit limbs; "" for zero.
std::string dgtstens(limbvect w) {
  limbtrim(w);
  limbvect dec = limbradx<LIMBBITS, LIMBDECI>(w);
  std::string s(size_t(dcmlwide(dec)), '0');
  dcmlputs(dec, &s[0]);
  return s;
}

bool dgtsgetb(const std::string& n, int64_t i) {
  size_t b = size_t(i / 8);
  return b < n.size() && (static_cast<unsigned char>(n[b]) >> (i % 8)) & 1;
}

void dgtssetb(std::string& n, int64_t i) { n[size_t(i / 8)] = char(static_cast<unsigned char>(n[size_t(i / 8)]) | (1u << (i % 8))); }

int64_t dgtslong(const limbvect& w) {
  if (w.empty()) return 0;
  return int64_t(32 * (w.size() - 1)) + 32 - __builtin_clz(w.back());
}

// The 32 bytes at t as bytes of -1 where they are digits.
__attribute__((target("avx2"))) __m256i dgtsthir(const char* t) {
  const __m256i nine = _mm256_set1_epi8(9);
  __m256i x = _mm256_sub_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(t)), _mm256_set1_epi8('0'));
  return _mm256_cmpeq_epi8(_mm256_max_epu8(x, nine), nine);
}

// The bytes t[0 .. n) with the lanes, sixty-four at a time (n a multiple of
// 64); true when every one of them is a digit.
__attribute__((target("avx2"))) bool dgtsseex(const char* t, size_t n) {
  __m256i good = _mm256_set1_epi8(-1), more = good;
  for (size_t i = 0; i < n; i += 64) {
    good = _mm256_and_si256(good, dgtsthir(t + i));
    more = _mm256_and_si256(more, dgtsthir(t + i + 32));
  }
  return _mm256_movemask_epi8(_mm256_and_si256(good, more)) == -1;
}

}  // namespace

// Sixteen bytes at a time: byte - '0' is at most 9 where its maximum with 9
// is 9. Long texts take the lanes first.
bool dgtsseen(const char* t, size_t n) {
  if (n >= 128 && convlane()) {
    size_t done = n & ~size_t(63);
    if (!dgtsseex(t, done)) return false;
    t += done;
    n -= done;
    if (n == 0) return true;
  }
  const __m128i zero = _mm_set1_epi8('0'), nine = _mm_set1_epi8(9);
  __m128i good = _mm_set1_epi8(-1);
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    __m128i x = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i)), zero);
    good = _mm_and_si128(good, _mm_cmpeq_epi8(_mm_max_epu8(x, nine), nine));
  }
  bool bad = _mm_movemask_epi8(good) != 0xFFFF;
  for (; i < n; i++) bad |= uint8_t(t[i] - '0') > 9;
  return n > 0 && !bad;
}

bool dgtsform(const std::string& t) { return dgtsseen(t.data(), t.size()); }

std::string decibits(const std::string& t) {
  if (!dgtsform(t)) return "";
  int64_t k = int64_t(std::min(t.find_first_not_of('0'), t.size()));
  limbvect v = dgtsbins(t.data() + k, t.size() - size_t(k));
  // (2v + 1) * 2^k - 1: k ones, a zero, then the bits of v.
  int64_t lv = dgtslong(v);
  int64_t top = lv ? k + lv : k - 1;  // the highest set bit
  std::string n(size_t(top / 8 + 1), '\0');
  for (int64_t i = 0; i < k; i++) dgtssetb(n, i);
  for (int64_t i = 0; i < lv; i++)
    if ((v[size_t(i / 32)] >> (i % 32)) & 1) dgtssetb(n, k + 1 + i);
  return n;
}

std::string dgtsdeco(const std::string& n) {
  int64_t size = int64_t(n.size()) * 8, k = 0;
  while (k < size && dgtsgetb(n, k)) k++;
  int64_t top = size - 1;
  while (top >= 0 && !dgtsgetb(n, top)) top--;
  limbvect p;
  for (int64_t j = k + 1; j <= top; j++) {
    int64_t i = j - k - 1;
    if (size_t(i / 32) >= p.size()) p.resize(size_t(i / 32) + 1, 0);
    if (dgtsgetb(n, j)) p[size_t(i / 32)] |= uint32_t(1) << (i % 32);
  }
  return std::string(size_t(k), '0') + dgtstens(p);
}

std::string dgtscode(const std::string& u) {
  if (!u.empty() && u[0] == 'K') return std::string(1, '\x01');
  return decibits(u);
}

bool dgtsfrst(const std::string& u) {
  MUST(u!="");
  MUST(u!="0");
  return u[0] == '0';
}

// Halving the code drops the first element. With a leading '0' (k >= 1) the
// code is odd and the rest is (k - 1, v). Otherwise the code is 2v and the
// rest is the literal (k', v') with v + 1 = (2v' + 1) * 2^k': k' counts the
// factors 2 of v + 1, which come off up to 29 at a time.
std::string dgtsrest(const std::string& u) {
  MUST(u!="");
  MUST(u!="0");
  if (!dgtsform(u)) return "Z";
  if (u[0] == '0') return u.substr(1);
  std::string w = u;  // v + 1
  size_t i = w.size();
  while (i > 0 && w[i - 1] == '9') w[--i] = '0';
  if (i == 0)
    w.insert(w.begin(), '1');
  else
    w[i - 1]++;
  // w / d in place for d below 2^32, leading zeros dropped.
  auto divide = [&w](uint64_t d) {
    uint64_t r = 0;
    for (char& c : w) {
      uint64_t t = r * 10 + uint64_t(c - '0');
      c = char('0' + t / d);
      r = t % d;
    }
    w.erase(0, std::min(w.find_first_not_of('0'), w.size() - 1));
  };
  const uint64_t chunk = uint64_t(1) << 29;
  int64_t k = 0;
  for (;;) {
    uint64_t m = 0;
    for (char c : w) m = (m * 10 + uint64_t(c - '0')) % chunk;
    if (m == 0) {
      divide(chunk);
      k += 29;
      continue;
    }
    int j = __builtin_ctzll(m);
    if (j) divide(uint64_t(1) << j);
    k += j;
    break;
  }
  w.back()--;  // w is odd: no borrow
  divide(2);
  return std::string(size_t(k), '0') + (w == "0" ? "" : w);
}

bool dgtssane(const std::string& u) {
  if (u.empty()) return false;
  if (u[0] == '0') return u[1] != '0';
  return adgtsane(u[0]);
}

void dgtsmust(const std::string& u) { MUSTSAY(dgtssane(u), "dgtssane(p)"); }

bool dgtsposi(const std::string& u) {
  dgtsmust(u);
  return u == "0" || u[0] != '0';
}

std::string dgtsnegt(const std::string& u) {
  dgtsmust(u);
  if (u == "0") return u;
  if (dgtsposi(u)) return "0" + u;
  return u.substr(1);
}

std::string dgtssign(bool s, const std::string& r) {
  MUST(r!="");
  if (r == "0") return r;
  MUST(r[0]!='0');
  return s ? r : "0" + r;
}

std::string dgtsdcml(const std::string& u) {
  size_t i = u.find_first_not_of('0');
  if (i == std::string::npos) return "";
  return std::string(u.rbegin(), u.rend() - i);
}

hand dgtsnode(const std::string& u) {
  dgtsmust(u);
  return hand(u);
}

std::string dgtsaddx(const std::string& a, const std::string& b) {
  bool sa = dgtsposi(a), sb = dgtsposi(b);
  std::string x = dgtsdcml(a), y = dgtsdcml(b);
  if (sa == sb) return dgtssign(sa, dcmltext(dcmladdx(x, y)));
  if (dcmllthn(x, y)) return dgtssign(sb, dcmltext(dcmlsubt(y, x)));
  return dgtssign(sa, dcmltext(dcmlsubt(x, y)));
}

std::string dgtshalf(const std::string& u) {
  dgtsmust(u);
  if (u == "0") return u;
  return dgtssign(dgtsposi(u), dcmltext(dcmlhalf(dgtsdcml(u))));
}

std::string dgtspowr(const std::string& a, const std::string& b) {
  return dcmltext(dcmlpowr(dgtsdcml(a), dgtsdcml(b)));
}

std::string dgtsdmax() {
  std::string p = dgtspowr("2", "1023"), r = p;
  for (int i = 0; i < 52; i++) {
    p = dgtshalf(p);
    r = dgtsaddx(p, r);
  }
  return r;
}
