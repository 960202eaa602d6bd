#include "bytes/conv.h"

#include <immintrin.h>

#include <algorithm>
#include <vector>

#include "host/must.h"

// Residues are kept in [0, p) in plain form; the roots of unity are kept in
// Montgomery form (times 2^32 mod p), so that the Montgomery product of a
// residue and a root is their plain product. The forward transform is a
// decimation in frequency (natural order in, bit-reversed out), the inverse a
// decimation in time (bit-reversed in, natural out), so no reordering pass is
// needed. The pointwise products carry one factor 2^-32 and the inverse
// transform a factor n, which convrems makes up for as it reads the operands.
// Where the processor has AVX2, eight butterflies run at a time.

namespace {

struct convprim {
  uint32_t p;                   // 2^25 divides p - 1
  uint32_t g;                   // a generator of the multiplicative group
  uint32_t pneg;                // -p^-1 mod 2^32
  std::vector<uint32_t> fwd;    // fwd[h + j] = w^j, w a primitive 2h-th root, h a power of two
  std::vector<uint32_t> bwd;    // the same for w^-1
  uint32_t one, twice;          // 1 and 2^32 in Montgomery form
  uint32_t half[26];            // 2^-k in Montgomery form, for transforms of 2^k points
};

convprim convprims[3] = {{2013265921u, 31, 0, {}, {}, 0, 0, {}},
                         {469762049u, 3, 0, {}, {}, 0, 0, {}},
                         {167772161u, 3, 0, {}, {}, 0, 0, {}}};

inline uint32_t convredc(uint64_t t, uint32_t p, uint32_t pneg) {
  uint32_t m = uint32_t(t) * pneg;
  uint64_t u = (t + uint64_t(m) * p) >> 32;
  return uint32_t(u >= p ? u - p : u);
}

uint32_t convpowr(uint64_t b, uint64_t e, uint32_t p) {
  uint64_t r = 1;
  for (b %= p; e; e >>= 1, b = b * b % p)
    if (e & 1) r = r * b % p;
  return uint32_t(r);
}

uint32_t convmont(uint64_t x, uint32_t p) { return uint32_t((x % p << 32) % p); }

// Makes the root tables of q cover transforms of n points.
void convroot(convprim& q, size_t n) {
  if (q.pneg == 0) {
    uint32_t x = 1;  // Newton's iteration for p^-1 mod 2^32
    for (int i = 0; i < 5; i++) x *= 2 - q.p * x;
    q.pneg = 0 - x;
    q.fwd.assign(1, 0);  // index 0 is no root; level h takes h to 2h - 1
    q.bwd.assign(1, 0);
    q.one = convmont(1, q.p);
    q.twice = convmont(q.one, q.p);
    for (uint64_t k = 0, h = 1; k < 26; k++, h = h * ((q.p + 1) / 2) % q.p) q.half[k] = convmont(h, q.p);
  }
  for (size_t h = q.fwd.size(); 2 * h <= n; h *= 2) {
    uint32_t w = convpowr(q.g, (q.p - 1) / (2 * h), q.p), v = convpowr(w, q.p - 2, q.p);
    q.fwd.resize(2 * h);
    q.bwd.resize(2 * h);
    uint64_t x = 1, y = 1;
    for (size_t j = 0; j < h; j++, x = x * w % q.p, y = y * v % q.p) {
      q.fwd[h + j] = convmont(x, q.p);
      q.bwd[h + j] = convmont(y, q.p);
    }
  }
}

// One butterfly of the forward transform (x + y, (x - y) w) or of the
// inverse one (x + y w, x - y w), on residues below p.
template <bool back>
inline void convfly(uint32_t& x, uint32_t& y, uint32_t w, uint32_t p, uint32_t pneg) {
  if (back) {
    uint32_t t = convredc(uint64_t(y) * w, p, pneg), s = x + t, d = x + p - t;
    x = s >= p ? s - p : s;
    y = d >= p ? d - p : d;
  } else {
    uint32_t s = x + y, d = x + p - y;
    x = s >= p ? s - p : s;
    y = convredc(uint64_t(d) * w, p, pneg);
  }
}

// One level of butterflies of half-width h over a[0 .. n).
template <bool back>
void convlevs(uint32_t* a, size_t n, size_t h, const convprim& q) {
  const uint32_t* w = (back ? q.bwd.data() : q.fwd.data()) + h;
  for (size_t i = 0; i < n; i += 2 * h)
    for (size_t j = 0; j < h; j++) convfly<back>(a[i + j], a[i + j + h], w[j], q.p, q.pneg);
}

// a * b mod p for eight residues, a * b below 2^63; in Montgomery form as
// convredc: the even lanes' products come from the low halves of the 64-bit
// lanes, the odd ones' from the high halves.
__attribute__((target("avx2"))) inline __m256i convmulx(__m256i a, __m256i b, __m256i p, __m256i pneg) {
  __m256i te = _mm256_mul_epu32(a, b);
  __m256i to = _mm256_mul_epu32(_mm256_srli_epi64(a, 32), _mm256_srli_epi64(b, 32));
  __m256i ue = _mm256_add_epi64(te, _mm256_mul_epu32(_mm256_mul_epu32(te, pneg), p));
  __m256i uo = _mm256_add_epi64(to, _mm256_mul_epu32(_mm256_mul_epu32(to, pneg), p));
  __m256i r = _mm256_blend_epi32(_mm256_srli_epi64(ue, 32), uo, 0xAA);
  return _mm256_min_epu32(r, _mm256_sub_epi32(r, p));
}

// convfly on eight butterflies at once.
template <bool back>
__attribute__((target("avx2"))) inline void convflyx(__m256i& x, __m256i& y, __m256i w, __m256i p, __m256i pneg) {
  if (back) {
    __m256i t = convmulx(y, w, p, pneg);
    __m256i s = _mm256_add_epi32(x, t), d = _mm256_sub_epi32(_mm256_add_epi32(x, p), t);
    x = _mm256_min_epu32(s, _mm256_sub_epi32(s, p));
    y = _mm256_min_epu32(d, _mm256_sub_epi32(d, p));
  } else {
    __m256i s = _mm256_add_epi32(x, y), d = _mm256_sub_epi32(_mm256_add_epi32(x, p), y);
    x = _mm256_min_epu32(s, _mm256_sub_epi32(s, p));
    y = convmulx(d, w, p, pneg);
  }
}

// A level of half-width h >= 8, eight butterflies at a time.
template <bool back>
__attribute__((target("avx2"))) void convlevx(uint32_t* a, size_t n, size_t h, const convprim& q) {
  const __m256i p = _mm256_set1_epi32(int(q.p)), pneg = _mm256_set1_epi32(int(q.pneg));
  const uint32_t* w = (back ? q.bwd.data() : q.fwd.data()) + h;
  for (size_t i = 0; i < n; i += 2 * h)
    for (size_t j = 0; j < h; j += 8) {
      __m256i* px = reinterpret_cast<__m256i*>(a + i + j);
      __m256i* py = reinterpret_cast<__m256i*>(a + i + j + h);
      __m256i x = _mm256_loadu_si256(px), y = _mm256_loadu_si256(py);
      convflyx<back>(x, y, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + j)), p, pneg);
      _mm256_storeu_si256(px, x);
      _mm256_storeu_si256(py, y);
    }
}

// The levels h = 4, 2 and 1 on sixteen points at a time: the x and y points
// of two vectors are gathered into two vectors, the butterflies done as
// above, and the points put back.
template <bool back>
__attribute__((target("avx2"))) void convlevsx(uint32_t* a, size_t n, size_t h, const convprim& q) {
  const __m256i p = _mm256_set1_epi32(int(q.p)), pneg = _mm256_set1_epi32(int(q.pneg));
  const uint32_t* root = (back ? q.bwd.data() : q.fwd.data()) + h;
  __m256i w;
  if (h == 4)
    w = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(root)));
  else if (h == 2)
    w = _mm256_set_epi32(int(root[1]), int(root[0]), int(root[1]), int(root[0]), int(root[1]), int(root[0]),
                         int(root[1]), int(root[0]));
  else
    w = _mm256_set1_epi32(int(root[0]));
  for (size_t i = 0; i < n; i += 16) {
    __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
    __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i + 8));
    __m256i x, y;
    if (h == 4) {
      x = _mm256_permute2x128_si256(u, v, 0x20);
      y = _mm256_permute2x128_si256(u, v, 0x31);
      convflyx<back>(x, y, w, p, pneg);
      u = _mm256_permute2x128_si256(x, y, 0x20);
      v = _mm256_permute2x128_si256(x, y, 0x31);
    } else if (h == 2) {
      x = _mm256_unpacklo_epi64(u, v);
      y = _mm256_unpackhi_epi64(u, v);
      convflyx<back>(x, y, w, p, pneg);
      u = _mm256_unpacklo_epi64(x, y);
      v = _mm256_unpackhi_epi64(x, y);
    } else {
      x = _mm256_castps_si256(
          _mm256_shuffle_ps(_mm256_castsi256_ps(u), _mm256_castsi256_ps(v), _MM_SHUFFLE(2, 0, 2, 0)));
      y = _mm256_castps_si256(
          _mm256_shuffle_ps(_mm256_castsi256_ps(u), _mm256_castsi256_ps(v), _MM_SHUFFLE(3, 1, 3, 1)));
      convflyx<back>(x, y, w, p, pneg);
      u = _mm256_unpacklo_epi32(x, y);
      v = _mm256_unpackhi_epi32(x, y);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a + i), u);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a + i + 8), v);
  }
}

// x[i] = x[i] * y[i] (Montgomery) for i < n.
void convdots(uint32_t* x, const uint32_t* y, size_t n, const convprim& q) {
  for (size_t i = 0; i < n; i++) x[i] = convredc(uint64_t(x[i]) * y[i], q.p, q.pneg);
}

__attribute__((target("avx2"))) void convdotsx(uint32_t* x, const uint32_t* y, size_t n, const convprim& q) {
  const __m256i p = _mm256_set1_epi32(int(q.p)), pneg = _mm256_set1_epi32(int(q.pneg));
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x + i));
    __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(x + i), convmulx(u, v, p, pneg));
  }
  convdots(x + i, y + i, n - i, q);
}

// x[i] = y[i] * c (Montgomery, so any y[i] below 2^32 comes out reduced) for
// i < n, and 0 from n to m.
void convtake(uint32_t* x, const uint32_t* y, size_t n, size_t m, uint32_t c, const convprim& q) {
  for (size_t i = 0; i < n; i++) x[i] = convredc(uint64_t(y[i]) * c, q.p, q.pneg);
  std::fill(x + n, x + m, 0);
}

__attribute__((target("avx2"))) void convtakex(uint32_t* x, const uint32_t* y, size_t n, size_t m, uint32_t c,
                                               const convprim& q) {
  const __m256i p = _mm256_set1_epi32(int(q.p)), pneg = _mm256_set1_epi32(int(q.pneg));
  const __m256i k = _mm256_set1_epi32(int(c));
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(x + i), convmulx(u, k, p, pneg));
  }
  convtake(x + i, y + i, n - i, m - i, c, q);
}

bool convwide = __builtin_cpu_supports("avx2");

template <bool back>
void convlevl(uint32_t* a, size_t n, size_t h, const convprim& q) {
  if (convwide && h >= 8)
    convlevx<back>(a, n, h, q);
  else if (convwide && n >= 16)
    convlevsx<back>(a, n, h, q);
  else
    convlevs<back>(a, n, h, q);
}

void convdot(uint32_t* x, const uint32_t* y, size_t n, const convprim& q) {
  convwide ? convdotsx(x, y, n, q) : convdots(x, y, n, q);
}

void convload(std::vector<uint32_t>& x, const uint32_t* y, size_t n, size_t m, uint32_t c, const convprim& q) {
  x.resize(m);
  convwide ? convtakex(x.data(), y, n, m, c, q) : convtake(x.data(), y, n, m, c, q);
}

// The levels whose butterflies span more than CONVBLOK points pass over the
// whole array; the rest work one block at a time while it sits in the cache.
constexpr size_t CONVBLOK = size_t(1) << 12;

void convfwd(uint32_t* a, size_t n, const convprim& q) {
  size_t h = n / 2;
  for (; h >= 1 && 2 * h > CONVBLOK; h /= 2) convlevl<false>(a, n, h, q);
  size_t b = std::min(n, CONVBLOK);
  for (size_t i = 0; i < n; i += b)
    for (size_t k = h; k >= 1; k /= 2) convlevl<false>(a + i, b, k, q);
}

void convbwd(uint32_t* a, size_t n, const convprim& q) {
  size_t b = std::min(n, CONVBLOK);
  for (size_t i = 0; i < n; i += b)
    for (size_t k = 1; k < b; k *= 2) convlevl<true>(a + i, b, k, q);
  for (size_t h = b; h < n; h *= 2) convlevl<true>(a, n, h, q);
}

// r[0 .. n) = the cyclic convolution of a and b modulo q.p, in plain form.
// The scaling by 1/n of the inverse transform is taken in as a is read, and
// b is read in Montgomery form, which the pointwise products take out again;
// a square reads a plainly and is scaled at the end.
void convrems(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, size_t n, convprim& q,
              std::vector<uint32_t>& r, std::vector<uint32_t>& t) {
  const uint32_t p = q.p;
  const uint32_t one = q.one, twice = q.twice, inv = q.half[__builtin_ctzll(n)];
  if (a == b && na == nb) {
    convload(r, a, na, n, one, q);
    convfwd(r.data(), n, q);
    convdot(r.data(), r.data(), n, q);
    convbwd(r.data(), n, q);
    t.assign(n, convredc(uint64_t(inv) * twice, p, q.pneg));  // 2^32 / n, undoing the square's 2^-32
    convdot(r.data(), t.data(), n, q);
  } else {
    convload(r, a, na, n, inv, q);
    convload(t, b, nb, n, twice, q);
    convfwd(r.data(), n, q);
    convfwd(t.data(), n, q);
    convdot(r.data(), t.data(), n, q);
    convbwd(r.data(), n, q);
  }
}

// Each coefficient is x = x12 + p1 p2 x3 with x12 < p1 p2 and x3 < p3
// (Garner's form; x3 = 0 with two primes). With p1 p2 = c1 B + c0 the carry
// into the next digit stays below 2^59 for every base up to 2^30 (x3 c1 is
// at most x / B, as x3 is 0 unless x >= p1 p2). Answers the carry out of the
// top digit.
template <typename Base>
uint64_t convjoin(const std::vector<uint32_t>* r, int primes, size_t len, Base base, uint32_t* out) {
  const uint64_t p1 = convprims[0].p, p2 = convprims[1].p, p3 = convprims[2].p;
  static const uint64_t i12 = convpowr(p1, p2 - 2, p2);            // p1^-1 mod p2
  static const uint64_t i123 = convpowr(p1 * p2 % p3, p3 - 2, p3);  // (p1 p2)^-1 mod p3
  const uint64_t p12 = p1 * p2, c1 = base.quot(p12), c0 = base.rems(p12);
  uint64_t carry = 0;
  for (size_t k = 0; k < len; k++) {
    uint64_t a1 = r[0][k], a2 = r[1][k];
    uint64_t t1 = (a2 + p2 - a1 % p2) % p2 * i12 % p2;
    uint64_t x12 = a1 + p1 * t1;
    uint64_t x3 = 0;
    if (primes == 3) {
      uint64_t a3 = r[2][k];
      uint64_t m = (a1 % p3 + (p1 % p3) * (t1 % p3)) % p3;
      x3 = (a3 + p3 - m) % p3 * i123 % p3;
    }
    uint64_t lo = base.rems(x12) + x3 * c0 + carry;
    out[k] = uint32_t(base.rems(lo));
    carry = base.quot(lo) + base.quot(x12) + x3 * c1;
  }
  return carry;
}

struct convdeci {
  uint64_t quot(uint64_t x) const { return x / 1000000000u; }
  uint64_t rems(uint64_t x) const { return x % 1000000000u; }
};
struct convhexa {
  uint64_t quot(uint64_t x) const { return x >> 16; }
  uint64_t rems(uint64_t x) const { return x & 0xFFFF; }
};
struct convbase {
  uint64_t b;
  uint64_t quot(uint64_t x) const { return x / b; }
  uint64_t rems(uint64_t x) const { return x % b; }
};

}  // namespace

namespace {

// The residues of a * b modulo each prime for transforms of n points (a
// cyclic product when n < na + nb - 1), joined into out[0 .. len); answers
// the carry out of the top digit.
uint64_t convdoit(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t base, size_t n, size_t len,
                  uint32_t* out) {
  MUST(base >= 2 && base <= (uint32_t(1) << 30));
  // Two primes hold every coefficient below p1 p2 (about 9.4e17); three up to 1.5e26.
  unsigned __int128 most = (unsigned __int128)(na < nb ? na : nb) * (base - 1) * (base - 1);
  int primes = most < (unsigned __int128)convprims[0].p * convprims[1].p ? 2 : 3;
  std::vector<uint32_t> r[3], t;
  for (int i = 0; i < primes; i++) {
    convroot(convprims[i], n);
    convrems(a, na, b, nb, n, convprims[i], r[i], t);
    r[i].resize(len, 0);  // past the last coefficient, 0
  }
  if (base == 1000000000u) return convjoin(r, primes, len, convdeci(), out);
  if (base == 65536u) return convjoin(r, primes, len, convhexa(), out);
  return convjoin(r, primes, len, convbase{base}, out);
}

}  // namespace

namespace {

// Every column sum by one loop over the shorter operand a, a[i] b[k - i].
void convcolss(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint64_t* lo, uint64_t* hi) {
  for (size_t k = 0; k + 1 < na + nb; k++) {
    uint64_t l = 0, h = 0;
    for (size_t i = k + 1 > nb ? k + 1 - nb : 0; i <= k && i < na; i++) {
      uint64_t p = uint64_t(a[i]) * b[k - i];
      l += hi ? p & 0xFFFFFFFF : p;
      h += p >> 32;
    }
    lo[k] = l;
    if (hi) hi[k] = h;
  }
}

// Eight columns k .. k + 7 at a time: for each i, the eight digits b[k - i ..
// k - i + 7] in one load (b padded with seven zeros on each side, so that the
// lanes past either end read zeros) times a[i]; the even columns take the
// low halves of the 64-bit lanes, the odd ones the high halves. Products stay
// below 2^60, so sixteen of them fit a lane; every sixteen, each lane's sum
// goes into its low and high 32 bits, which hold 2^32 such parts. The whole
// sums (hi null) of products below 2^54 take a lane each.
__attribute__((target("avx2"))) void convcolsx(const uint32_t* a, size_t na, const uint32_t* b, size_t nb,
                                               uint64_t* lo, uint64_t* hi) {
  constexpr size_t near = 1024;
  uint32_t stack[near + 16];
  std::vector<uint32_t> heap;
  uint32_t* pad = stack;
  if (nb > near) {
    heap.resize(nb + 16);
    pad = heap.data();
  }
  std::fill(pad, pad + 7, 0);
  std::copy(b, b + nb, pad + 7);
  std::fill(pad + 7 + nb, pad + nb + 16, 0);
  const __m256i low = _mm256_set1_epi64x(0xFFFFFFFF);
  size_t n = na + nb - 1;
  for (size_t k = 0; k < n; k += 8) {
    size_t i = k + 1 > nb ? k + 1 - nb : 0, end = std::min(na, k + 8);
    __m256i el = _mm256_setzero_si256(), eh = el, ol = el, oh = el;
    while (i < end) {
      size_t stop = hi ? std::min(end, i + 16) : end;
      __m256i e = _mm256_setzero_si256(), o = e;
      for (; i < stop; i++) {
        __m256i x = _mm256_set1_epi32(int(a[i]));
        __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pad + 7 + k - i));
        e = _mm256_add_epi64(e, _mm256_mul_epu32(x, y));
        o = _mm256_add_epi64(o, _mm256_mul_epu32(x, _mm256_srli_epi64(y, 32)));
      }
      if (!hi) {
        el = e;
        ol = o;
        break;
      }
      el = _mm256_add_epi64(el, _mm256_and_si256(e, low));
      eh = _mm256_add_epi64(eh, _mm256_srli_epi64(e, 32));
      ol = _mm256_add_epi64(ol, _mm256_and_si256(o, low));
      oh = _mm256_add_epi64(oh, _mm256_srli_epi64(o, 32));
    }
    // Even and odd columns back in order: (k, k+1, k+4, k+5), (k+2, k+3,
    // k+6, k+7), then their halves crossed.
    __m256i l0 = _mm256_unpacklo_epi64(el, ol), l1 = _mm256_unpackhi_epi64(el, ol);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(lo + k), _mm256_permute2x128_si256(l0, l1, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(lo + k + 4), _mm256_permute2x128_si256(l0, l1, 0x31));
    if (!hi) continue;
    __m256i h0 = _mm256_unpacklo_epi64(eh, oh), h1 = _mm256_unpackhi_epi64(eh, oh);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(hi + k), _mm256_permute2x128_si256(h0, h1, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(hi + k + 4), _mm256_permute2x128_si256(h0, h1, 0x31));
  }
}

}  // namespace

void convcols(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint64_t* lo, uint64_t* hi) {
  MUST(na >= 1 && nb >= 1);
  if (na > nb) {
    std::swap(a, b);
    std::swap(na, nb);
  }
  MUST(hi || na <= CONVWORD);
  convwide ? convcolsx(a, na, b, nb, lo, hi) : convcolss(a, na, b, nb, lo, hi);
}

bool convplain(bool plain) {
  bool was = !convwide;
  convwide = !plain && __builtin_cpu_supports("avx2");
  return was;
}

bool convlane() { return convwide; }

void convmult(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t base, uint32_t* out) {
  MUST(na >= 1 && nb >= 1 && na + nb <= CONVMOST);
  size_t n = 1;
  while (n < na + nb - 1) n *= 2;
  MUST(convdoit(a, na, b, nb, base, n, na + nb, out) == 0);
}

void convcycl(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t base, size_t n, uint32_t* out) {
  MUST(na >= 1 && nb >= 1 && na <= n && nb <= n && n <= CONVMOST && (n & (n - 1)) == 0);
  // base^n is 1: the carry out of the top digit comes in again at the bottom.
  for (uint64_t carry = convdoit(a, na, b, nb, base, n, n, out); carry;) {
    for (size_t k = 0; k < n && carry; k++) {
      uint64_t s = out[k] + carry;
      out[k] = uint32_t(s % base);
      carry = s / base;
    }
  }
  // base^n - 1 is 0.
  size_t k = 0;
  while (k < n && out[k] == base - 1) k++;
  if (k == n) std::fill(out, out + n, 0);
}
