#include "values/dcml.h"

#include <immintrin.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "host/must.h"
#include "terms/adgt.h"
#include "bytes/cstr.h"
#include "bytes/limb.h"

// Addition, subtraction, one-digit products and shifts are single passes over
// the digits, as defined. Products, quotients and powers are computed on limbs
// of nine digits; the digit count that the digit-by-digit definition gives is
// then restored around the value.

namespace {

limbvect dcmllimb(const std::string& u) {
  limbvect w((u.size() + 8) / 9, 0);
  for (size_t k = 0; k < w.size(); k++) {
    uint32_t x = 0;
    for (size_t j = std::min(u.size(), 9 * k + 9); j-- > 9 * k;) x = x * 10 + uint8_t(u[j] - '0') % 10;
    w[k] = x;
  }
  limbtrim(w);
  return w;
}

// The value w in exactly n digits; the value must fit.
std::string dcmllay(const limbvect& w, int64_t n) {
  MUST(dcmlwide(w) <= n);
  std::string s(size_t(n), '0');
  for (size_t k = 0; k < w.size(); k++) {
    uint32_t x = w[k];
    for (size_t j = 9 * k; j < 9 * k + 9 && j < s.size(); j++, x /= 10) s[j] = char('0' + x % 10);
  }
  return s;
}

// The digit count of a product of operands of la and lb digits by the
// digit-by-digit definition: la + lb - 1, one more when the value needs it;
// none when an operand has no digit.
int64_t dcmllong(int64_t la, int64_t lb, const limbvect& p) {
  if (la == 0 || lb == 0) return 0;
  return std::max(la + lb - 1, dcmlwide(p));
}

// Eight digit bytes, most significant first, as a number: the pairs, then
// the quadruples, then the halves are joined inside one word.
uint32_t dcmleigh(const char* d) {
  uint64_t v;
  std::memcpy(&v, d, 8);
  v -= 0x3030303030303030u;
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFu;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFu;
  return uint32_t((v * 10000 + (v >> 32)) & 0xFFFFFFFFu);
}

// The eight digits of x < 10^8, leading zeros included, split into halves,
// quarters and digits inside one word (the divisions by 100 and 10 as
// products: x 5243 >> 19 is x / 100 below 43,699, x 103 >> 10 is x / 10
// below 179).
void dcmlemit(uint32_t x, char* out) {
  uint64_t v = x / 10000 | uint64_t(x % 10000) << 32;
  uint64_t hi = (v * 5243 >> 19) & 0x0000007F0000007Fu;
  v = hi | (v - 100 * hi) << 16;
  uint64_t tens = (v * 103 >> 10) & 0x000F000F000F000Fu;
  v = (tens | (v - 10 * tens) << 8) + 0x3030303030303030u;
  std::memcpy(out, &v, 8);
}

// Sixteen digit bytes, most significant first, as the limbs of 10^8 of their
// high and low eight: pairs of digits, then quadruples, then eights, joined
// by products of 16-bit lanes.
void dcmlsixt(const char* d, uint32_t& hi, uint32_t& lo) {
  __m128i x = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d)), _mm_set1_epi8('0'));
  __m128i z = _mm_setzero_si128(), ten = _mm_set1_epi32(0x1000A);
  __m128i two = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(x, z), ten), _mm_madd_epi16(_mm_unpackhi_epi8(x, z), ten));
  __m128i four = _mm_madd_epi16(two, _mm_set1_epi32(0x10064));
  __m128i eight = _mm_madd_epi16(_mm_packs_epi32(four, four), _mm_set1_epi32(0x12710));
  hi = uint32_t(_mm_cvtsi128_si32(eight));
  lo = uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(eight, 4)));
}

// The limbs hi and lo of 10^8 as sixteen digit bytes: each split into its
// high and low four digits (x 109951163 >> 40 is x / 10^4 below 10^8), those
// into pairs and the pairs into digits in 16-bit lanes (x 5243 >> 19 is x / 100
// below 43,699, x 6554 >> 16 is x / 10 below 16,384).
void dcmlsixo(uint32_t hi, uint32_t lo, char* out) {
  __m128i v = _mm_set_epi32(0, int(lo), 0, int(hi));
  __m128i q = _mm_srli_epi64(_mm_mul_epu32(v, _mm_set1_epi64x(109951163)), 40);
  __m128i r = _mm_sub_epi32(v, _mm_mul_epu32(q, _mm_set1_epi64x(10000)));
  __m128i t = _mm_or_si128(q, _mm_slli_epi64(r, 32));
  __m128i h = _mm_srli_epi16(_mm_mulhi_epu16(t, _mm_set1_epi32(5243)), 3);
  t = _mm_or_si128(h, _mm_slli_epi32(_mm_sub_epi16(t, _mm_mullo_epi16(h, _mm_set1_epi32(100))), 16));
  h = _mm_mulhi_epu16(t, _mm_set1_epi16(6554));
  t = _mm_or_si128(h, _mm_slli_epi16(_mm_sub_epi16(t, _mm_mullo_epi16(h, _mm_set1_epi16(10))), 8));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_add_epi8(t, _mm_set1_epi8('0')));
}

// The nine digits of x < 10^9: the top digit, then the other eight.
void dcmlnine(uint32_t x, char* out) {
  out[0] = char('0' + x / 100000000);
  dcmlemit(x % 100000000, out + 1);
}

// The number of digits of x < 10^9.
int64_t dcmlhead(uint32_t x) {
  return int64_t(x > 0) + (x > 9) + (x > 99) + (x > 999) + (x > 9999) + (x > 99999) + (x > 999999) +
         (x > 9999999) + (x > 99999999);
}

// The top digits d[0 .. top) of a text as the limb after the len whole
// ones in w, and the count of limbs without high zero limbs.
size_t dcmltops(const char* d, size_t top, uint32_t* w, size_t len) {
  if (top > 0) {
    w[len] = 0;
    for (size_t j = 0; j < top; j++) w[len] = w[len] * 10 + uint32_t(d[j] - '0');
    len++;
  }
  return limbtrim(w, len);
}

}  // namespace

size_t dcmltake(const char* d, size_t n, uint32_t* w) {
  size_t full = n / 9, top = n % 9;  // whole limbs, and the digits above them
  for (size_t k = 0; k < full; k++) {
    const char* at = d + n - 9 * (k + 1);
    w[k] = uint32_t(at[0] - '0') * 100000000u + dcmleigh(at + 1);
  }
  return dcmltops(d, top, w, full);
}

size_t dcmlgrab(const char* d, size_t n, uint32_t* w) {
  size_t full = n / 8, top = n % 8, k = 0;
  for (; k + 2 <= full; k += 2) dcmlsixt(d + n - 8 * (k + 2), w[k + 1], w[k]);
  if (k < full) w[k] = dcmleigh(d + n - 8 * (k + 1));
  return dcmltops(d, top, w, full);
}

int64_t dcmlspan(const uint32_t* w, size_t n) { return n == 0 ? 0 : 8 * int64_t(n - 1) + dcmlhead(w[n - 1]); }

void dcmlpour(const uint32_t* w, size_t n, char* out) {
  if (n == 0) return;
  int64_t head = dcmlhead(w[n - 1]);
  char* end = out + head + 8 * int64_t(n - 1);
  size_t k = 0;
  for (; k + 2 < n; k += 2) dcmlsixo(w[k + 1], w[k], end - 8 * (k + 2));
  if (k + 1 < n) dcmlemit(w[k], end - 8 * (k + 1));
  char top[8];
  dcmlemit(w[n - 1], top);
  std::memcpy(out, top + 8 - head, size_t(head));
}

limbvect dcmltake(const char* d, size_t n) {
  limbvect w((n + 8) / 9);
  w.resize(dcmltake(d, n, w.data()));
  return w;
}

int64_t dcmlwide(const uint32_t* w, size_t n) { return n == 0 ? 0 : 9 * int64_t(n - 1) + dcmlhead(w[n - 1]); }

int64_t dcmlwide(const limbvect& w) { return dcmlwide(w.data(), w.size()); }

void dcmlputs(const uint32_t* w, size_t n, char* out) {
  if (n == 0) return;
  int64_t head = dcmlhead(w[n - 1]);
  char* end = out + head + 9 * int64_t(n - 1);
  for (size_t k = 0; k + 1 < n; k++) dcmlnine(w[k], end - 9 * (k + 1));
  char top[9];
  dcmlnine(w[n - 1], top);
  std::memcpy(out, top + 9 - head, size_t(head));
}

void dcmlputs(const limbvect& w, char* out) { dcmlputs(w.data(), w.size(), out); }

char dcmlchar(int64_t i, const std::string& u) { return uint64_t(i) < u.size() ? u[size_t(i)] : '0'; }

int8_t dcmldigt(int64_t i, const std::string& u) { return int8_t(dcmlchar(i, u) - '0'); }

bool dcmlzero(const std::string& u) { return u.find_first_not_of('0') == std::string::npos; }

bool dcmlunit(const std::string& u) {
  return !u.empty() && u[0] == '1' && u.find_first_not_of('0', 1) == std::string::npos;
}

bool dcmleven(const std::string& u) {
  return u.empty() || u[0] == '0' || u[0] == '2' || u[0] == '4' || u[0] == '6' || u[0] == '8';
}

bool dcmllthn(const std::string& a, const std::string& b) {
  for (int64_t i = int64_t(std::max(a.size(), b.size())) - 1; i >= 0; i--) {
    char x = dcmlchar(i, a), y = dcmlchar(i, b);
    if (x != y) return x < y;
  }
  return false;
}

bool dcmllteq(const std::string& a, const std::string& b) {
  for (int64_t i = int64_t(std::max(a.size(), b.size())) - 1; i >= 0; i--) {
    char x = dcmlchar(i, a), y = dcmlchar(i, b);
    if (x != y) return x < y;
  }
  return true;
}

std::string dcmladdx(const std::string& a, const std::string& b) {
  int64_t m = int64_t(std::max(a.size(), b.size()));
  std::string s;
  s.reserve(size_t(m + 1));
  int carry = 0;
  for (int64_t i = 0; i < m; i++) {
    int t = dcmldigt(i, a) + dcmldigt(i, b) + carry;
    s += char('0' + t % 10);
    carry = t >= 10;
  }
  if (carry) s += '1';
  return s;
}

std::string dcmlsubt(const std::string& q, const std::string& r) {
  MUST(dcmllteq(r,q));
  std::string s;
  s.reserve(q.size());
  int borrow = 0;
  for (int64_t i = 0; i < int64_t(q.size()); i++) {
    int d = dcmldigt(i, q) - dcmldigt(i, r) - borrow;
    borrow = d < 0;
    s += char('0' + (d < 0 ? d + 10 : d));
  }
  return s;
}

std::string dcmlmuld(int8_t q, const std::string& u) {
  MUST(q>=0);
  MUST(q<10);
  std::string s;
  s.reserve(u.size() + 1);
  int carry = 0;
  for (int64_t i = 0; i < int64_t(u.size()); i++) {
    int c = dcmldigt(i, u) * q + carry;
    s += char('0' + c % 10);
    carry = c / 10;
  }
  if (carry) s += char('0' + carry);
  return s;
}

std::string dcmlshft(const std::string& u, int64_t n) {
  if (n >= 0) return std::string(size_t(n), '0') + u;
  uint64_t cut = 0 - uint64_t(n);
  if (cut >= u.size()) return "0";
  return u.substr(size_t(cut));
}

// The definition adds the shifted one-digit products of the longer operand,
// one for each digit of the shorter, la of them. After the one for index i the
// sum is i + lb digits long, one more when its value reaches 10^(i + lb); so
// the product has la + lb - 1 digits, or la + lb when it reaches 10^(la+lb-1).
std::string dcmlmult(const std::string& a, const std::string& b) {
  limbvect p = limbmult<LIMBDECI>(dcmllimb(a), dcmllimb(b));
  return dcmllay(p, dcmllong(int64_t(a.size()), int64_t(b.size()), p));
}

void dcmlqdig(int8_t& d, const std::string& rem, const std::string& b) {
  d = 0;
  while (d < 9 && !dcmllthn(rem, dcmlmuld(int8_t(d + 1), b))) d++;
}

namespace {

// Long division of a by b, both results in as many digits as a. A zero
// divisor makes every quotient digit 9 and leaves every digit of a in the
// remainder, as the digit-by-digit division does.
void dcmldivi(const std::string& a, const std::string& b, std::string& q, std::string& r) {
  int64_t n = int64_t(a.size());
  limbvect v = dcmllimb(b);
  if (v.empty()) {
    q = std::string(size_t(n), '9');
    r = a;
    return;
  }
  limbvect lq, lr;
  limbdivi<LIMBDECI>(dcmllimb(a), v, lq, lr);
  q = dcmllay(lq, n);
  r = dcmllay(lr, n);
}

}  // namespace

std::string dcmlquot(const std::string& a, const std::string& b) {
  std::string q, r;
  dcmldivi(a, b, q, r);
  return q;
}

std::string dcmlmodu(const std::string& a, const std::string& b) {
  std::string q, r;
  dcmldivi(a, b, q, r);
  return r;
}

std::string dcmlhalf(const std::string& u) { return dcmlquot(u, "2"); }

// By halving the exponent down to zero or one, then squaring back up (without
// native recursion), multiplying by a at every odd exponent. The value is kept
// in limbs and only its digit count, high zeros included, follows the strings.
std::string dcmlpowr(const std::string& a, const std::string& b) {
  std::vector<std::string> e{b};
  while (!dcmlzero(e.back()) && !dcmlunit(e.back())) e.push_back(dcmlhalf(e.back()));
  limbvect va = dcmllimb(a), p = dcmlzero(e.back()) ? limbvect{1} : va;
  int64_t la = int64_t(a.size()), lp = dcmlzero(e.back()) ? 1 : la;
  for (size_t k = e.size() - 1; k-- > 0;) {
    p = limbmult<LIMBDECI>(p, p);
    lp = dcmllong(lp, lp, p);
    if (!dcmleven(e[k])) {
      p = limbmult<LIMBDECI>(va, p);
      lp = dcmllong(la, lp, p);
    }
  }
  return dcmllay(p, lp);
}

std::string dcmltext(const std::string& u) {
  size_t top = u.find_last_not_of('0');
  if (top == std::string::npos) return "0";
  return std::string(u.rend() - int64_t(top) - 1, u.rend());
}

hand dcmlnode(const std::string& u) { return hand(dcmltext(u)); }

bool dcmlsane(const std::string& u) { return cstrnone(u) || adgtsane(u[0]); }

void dcmlmust(const std::string& u) { MUST(dcmlsane(u)); }

void dcmlsetd(int64_t i, char j, std::string& u) {
  MUST(i>=0);
  MUST(adgtsane(j));
  if (int64_t(u.size()) <= i) u.resize(size_t(i + 1), '0');
  u[size_t(i)] = j;
}

namespace {

constexpr uint64_t DCMLONES = 0x0101010101010101u;

// Eight digit bytes at p as a word whose low byte is the last digit, and back.
uint64_t dcmlword(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return __builtin_bswap64(v);
}

void dcmlsave(uint64_t v, char* p) {
  v = __builtin_bswap64(v);
  std::memcpy(p, &v, 8);
}

// A word of eight digit sums or differences, each d in a byte when it carried
// or did not borrow and 246 + d when it did not carry or borrowed (its high
// bit set), as digit bytes.
uint64_t dcmlmend(uint64_t t) { return t - ((t >> 7) & DCMLONES) * 0xF6 + DCMLONES * '0'; }

// The 32 bytes of x in the reverse order.
__attribute__((target("avx2"))) __m256i dcmlturn(__m256i x) {
  const __m256i back = _mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0,  //
                                        15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  return _mm256_permute4x64_epi64(_mm256_shuffle_epi8(x, back), 0x4E);
}

// The columns that get a carry, from the generating and passing ones and the
// carry into the block, as bytes of -1; c becomes the carry out, bit 32 of the
// sum (a carry out of column 31 that it generates or passes on).
__attribute__((target("avx2"))) __m256i dcmlcols(uint32_t g, uint32_t p, bool& c) {
  uint64_t sum = ((uint64_t(g) << 1) + p) + c, in = sum ^ p;
  c = sum >> 32;
  const __m256i pick = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1,  //
                                        2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
  const __m256i bits = _mm256_set1_epi64x(int64_t(0x8040201008040201u));
  __m256i x = _mm256_shuffle_epi8(_mm256_set1_epi32(int(uint32_t(in))), pick);
  return _mm256_cmpeq_epi8(_mm256_and_si256(x, bits), bits);
}

// Thirty-two digits at a time where the processor has the lanes: the bytes of
// each block reversed, so that its carry or borrow masks run from the low bit
// up, where one add passes every carry on (a column that generates sets g, one
// that passes an incoming carry on sets p). The blocks from the end; the count
// of digits done answered, carry or borrow the one out of them.
template <bool minus>
__attribute__((target("avx2"))) size_t dcmlblok(const char* a, const char* b, size_t n, bool& carry, char* out) {
  bool c = carry;  // kept in a register through the loop
  const __m256i nine = _mm256_set1_epi8(0x69), none = _mm256_setzero_si256(), ten = _mm256_set1_epi8(10),
                zero = _mm256_set1_epi8('0');
  size_t i = n;
  for (; i >= 32; i -= 32) {
    __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i - 32));
    __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i - 32));
    __m256i s;
    if (minus) {
      s = dcmlturn(_mm256_sub_epi8(x, y));  // the digits' difference
      uint32_t g = uint32_t(_mm256_movemask_epi8(s));
      uint32_t p = uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(s, none)));
      s = _mm256_add_epi8(s, dcmlcols(g, p, c));
      s = _mm256_add_epi8(_mm256_add_epi8(s, zero), _mm256_and_si256(_mm256_cmpgt_epi8(none, s), ten));
    } else {
      s = dcmlturn(_mm256_add_epi8(x, y));  // 0x60 + the digits' sum
      uint32_t g = uint32_t(_mm256_movemask_epi8(_mm256_cmpgt_epi8(s, nine)));
      uint32_t p = uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(s, nine)));
      s = _mm256_sub_epi8(s, dcmlcols(g, p, c));
      s = _mm256_sub_epi8(_mm256_sub_epi8(s, zero), _mm256_and_si256(_mm256_cmpgt_epi8(s, nine), ten));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i - 32), dcmlturn(s));
  }
  carry = c;
  return n - i;
}

// out = the n digits of a + b + carry, the carry out answered. A byte holding
// two digit bytes plus 0x96 is 0xF6 and their digits' sum, which passes 255,
// and carries into the next byte, exactly when the digits carry.
bool dcmladdn(const char* a, const char* b, size_t n, bool carry, char* out) {
  size_t i = n - (convlane() ? dcmlblok<false>(a, b, n, carry, out) : 0);
  for (; i >= 8; i -= 8) {
    unsigned __int128 t = (unsigned __int128)(dcmlword(a + i - 8) + dcmlword(b + i - 8)) + DCMLONES * 0x96 + carry;
    carry = bool(t >> 64);
    dcmlsave(dcmlmend(uint64_t(t)), out + i - 8);
  }
  for (; i-- > 0;) {
    int s = a[i] - '0' + b[i] - '0' + carry;
    carry = s > 9;
    out[i] = char('0' + s - 10 * carry);
  }
  return carry;
}

// out = the n digits of a - b - borrow, the borrow out answered. A byte of a
// difference below zero borrows from the next, as its digit does.
bool dcmlsubn(const char* a, const char* b, size_t n, bool borrow, char* out) {
  size_t i = n - (convlane() ? dcmlblok<true>(a, b, n, borrow, out) : 0);
  for (; i >= 8; i -= 8) {
    unsigned __int128 t = (unsigned __int128)dcmlword(a + i - 8) - dcmlword(b + i - 8) - borrow;
    borrow = bool(t >> 64);
    dcmlsave(dcmlmend(uint64_t(t)), out + i - 8);
  }
  for (; i-- > 0;) {
    int s = a[i] - b[i] - borrow;
    borrow = s < 0;
    out[i] = char('0' + s + 10 * borrow);
  }
  return borrow;
}

}  // namespace

size_t dcmlsame(const char* a, const char* b, size_t n) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return i + size_t(__builtin_ctzll(x ^ y)) / 8;
  }
  while (i < n && a[i] == b[i]) i++;
  return i;
}

// One digit more than a when the digits of a above b are nines and the rest
// carries: the first column from the top whose digits do not sum to nine
// tells.
size_t dcmlsumw(const char* a, size_t na, const char* b, size_t nb) {
  size_t h = na - nb, i = 0;
  while (i < h && a[i] == '9') i++;
  if (i < h) return na;
  for (size_t j = 0; j < nb; j++) {
    int s = a[h + j] + b[j] - 2 * '0';
    if (s != 9) return na + (s > 9);
  }
  return na;
}

void dcmlsums(const char* a, size_t na, const char* b, size_t nb, char* out) {
  size_t h = na - nb, top = dcmlsumw(a, na, b, nb) - na;
  out += top;
  bool carry = dcmladdn(a + h, b, nb, false, out + h);
  std::memcpy(out, a, h);
  size_t i = h;
  for (; carry && i > 0 && out[i - 1] == '9'; i--) out[i - 1] = '0';
  if (!carry) return;
  MUST(i > 0 || top == 1);
  if (i > 0)
    out[i - 1]++;
  else
    out[-1] = '1';
}

void dcmldiff(const char* a, size_t na, const char* b, size_t nb, char* out) {
  size_t h = na - nb;
  bool borrow = dcmlsubn(a + h, b, nb, false, out + h);
  std::memcpy(out, a, h);
  size_t i = h;
  for (; borrow && out[i - 1] == '0'; i--) out[i - 1] = '9';
  if (borrow) out[i - 1]--;
}
