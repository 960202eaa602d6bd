#include "bytes/limb.h"

#include <immintrin.h>

namespace {

constexpr uint64_t B = LIMBOCTS;

// floor(x / B) for |x| below 2^62, by an unsigned division by the constant.
inline int64_t limbflor(int64_t x) {
  constexpr uint64_t K = ((uint64_t(1) << 62) + B - 1) / B;
  return int64_t((uint64_t(x) + K * B) / B) - int64_t(K);
}

// row[i] -= k v[i] for i < n: four at a time in vector lanes (wide), whose
// products take the low 32 bits of each 64-bit lane as signed numbers.
template <bool wide>
void limbrows(int64_t* row, const int32_t* v, size_t n, int32_t k);

template <>
inline __attribute__((always_inline)) void limbrows<false>(int64_t* row, const int32_t* v, size_t n, int32_t k) {
  for (size_t i = 0; i < n; i++) row[i] -= int64_t(k) * v[i];
}

template <>
__attribute__((target("avx2"))) inline void limbrows<true>(int64_t* row, const int32_t* v, size_t n, int32_t k) {
  const __m256i m = _mm256_set1_epi64x(k);
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    __m256i* at = reinterpret_cast<__m256i*>(row + i);
    __m256i x = _mm256_cvtepi32_epi64(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v + i)));
    _mm256_storeu_si256(at, _mm256_sub_epi64(_mm256_loadu_si256(at), _mm256_mul_epi32(x, m)));
  }
  limbrows<false>(row + i, v + i, n - i, k);
}

// The remainder is kept in 64-bit signed limbs that take the rows d v
// without carries (the loop that the vector build does four limbs at a
// time). The limbs stay under 2^61 in size, a few millionths of B^3, and
// the top one under about 2^35 (what is left above the divisor's top limb,
// plus what the limbs below hold), so the top two join exactly in one word;
// from it and the next two limbs, and the divisor's top three, each
// quotient digit is estimated in floating point, to within a few millionths
// of the quotient digit of the remainder so far. The digit may come out a
// few hundred below 0 or above B - 1 (from a remainder a little below zero
// or above the divisor), and the last remainder is set right by one step.
template <bool wide>
inline __attribute__((always_inline)) void limbsigndo(const uint32_t* a, size_t na, const uint32_t* b, size_t nb,
                                                      uint32_t* q, uint32_t* r) {
  // Each limb takes one row's product, below 1.01 B^2, in each step it is in
  // the window of nb limbs; every `most` steps the whole window is carried.
  constexpr size_t most = (uint64_t(1) << 61) / (B * B + B * B / 100);
  MUST(nb >= 3 && na >= nb && b[nb - 1] != 0);
  size_t m = na - nb;
  limbroom<int64_t, 400> room;
  int64_t* R = room.take(na + 1 + m + 1);
  int64_t* Q = R + na + 1;
  const int32_t* V = reinterpret_cast<const int32_t*>(b);  // limbs below 2^31
  std::copy(a, a + na, R);
  R[na] = 0;
  const double inv = 1 / ((double(b[nb - 1]) * B + double(b[nb - 2])) * B + double(b[nb - 3]));
  const double c2 = double(B) * double(B) * inv, c1 = double(B) * inv;
  auto carry = [R](size_t from, size_t to) {  // R[from .. to) into [0, B), the carry into R[to]
    for (size_t k = from; k < to; k++) {
      int64_t c = limbflor(R[k]);
      R[k] -= c * int64_t(B);
      R[k + 1] += c;
    }
  };
  // s: the top two limbs joined, u and w the next two, as the rows so far
  // leave them, kept apart from R so that no estimate waits for a row.
  int64_t s = R[na] * int64_t(B) + R[na - 1], u = R[na - 2], w = R[na - 3];
  for (size_t j = m + 1; j-- > 0;) {
    size_t top = j + nb;
    double x = double(s) * c2 + (double(u) * c1 + double(w) * inv);
    int64_t d = int64_t(x + 1048576) - 1048576;  // floor(x) for x above -2^20
    MUST(d > -int64_t(B) && d < 2 * int64_t(B));
    int64_t next = j > 0 ? R[top - 4] - (nb >= 4 ? d * V[nb - 4] : 0) : 0;
    limbrows<wide>(R + j, V, nb, int32_t(d));
    // The remainder is now below about B^(top - 1) v: its top limb goes
    // into the one below.
    s -= d * V[nb - 1];
    R[top - 1] = s;
    R[top] = 0;
    Q[j] = d;
    s = s * int64_t(B) + u - d * V[nb - 2];
    u = w - d * V[nb - 3];
    w = next;
    if (nb > most && (m - j) % most == most - 1) {
      carry(j, top);
      R[top - 1] += R[top] * int64_t(B);
      R[top] = 0;
      s = R[top - 1] * int64_t(B) + R[top - 2];
      u = R[top - 3];
      w = R[top - 4];
    }
  }
  // Between a little below 0 and a little above v: carried, then v added or
  // taken once.
  carry(0, nb);
  auto less = [R, b, nb]() {  // R[0 .. nb] (carried) below b
    if (R[nb] != 0) return R[nb] < 0;
    for (size_t i = nb; i-- > 0;)
      if (R[i] != int64_t(b[i])) return R[i] < int64_t(b[i]);
    return false;
  };
  if (R[nb] < 0) {
    for (size_t i = 0; i < nb; i++) R[i] += V[i];
    carry(0, nb);
    Q[0]--;
    MUST(R[nb] == 0);
  } else if (!less()) {
    for (size_t i = 0; i < nb; i++) R[i] -= V[i];
    carry(0, nb);
    Q[0]++;
    MUST(R[nb] == 0 && less());
  }
  if (r)
    for (size_t i = 0; i < nb; i++) r[i] = uint32_t(R[i]);
  if (q) {
    int64_t c = 0;
    for (size_t j = 0; j <= m; j++) {
      int64_t x = Q[j] + c;
      c = limbflor(x);
      q[j] = uint32_t(x - c * int64_t(B));
    }
    MUST(c == 0);
  }
}

__attribute__((target("avx2"), flatten)) void limbsignx(const uint32_t* a, size_t na, const uint32_t* b, size_t nb,
                                               uint32_t* q, uint32_t* r) {
  limbsigndo<true>(a, na, b, nb, q, r);
}

void limbsigns(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t* q, uint32_t* r) {
  limbsigndo<false>(a, na, b, nb, q, r);
}

// c = a * m in base B, four limbs at a time. Each product p = a[i] m splits
// into h B + l with h estimated in floating point from a[i] m / B, made a
// little small so that it is h or h - 1, and set right once. Limb i of the
// result is l[i] + h[i - 1] less B where that is B or more, plus the carry
// of that from limb i - 1: the lanes take h and the carry one lane up. Only
// where that sum came to B exactly would the carry go on, and then a last
// pass carries the whole result.
template <uint64_t B>
__attribute__((target("avx2"))) void limbmulx(const uint32_t* a, size_t na, uint32_t m, uint32_t* c) {
  const __m256i mv = _mm256_set1_epi64x(m), bv = _mm256_set1_epi64x(int64_t(B)),
                top = _mm256_set1_epi64x(int64_t(B - 1));
  const __m256d scale = _mm256_set1_pd(double(m) / double(B) * (1 - 1.0 / double(uint64_t(1) << 40)));
  const __m256i pack = _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0);
  // h and the carries of the four lanes, each moved up one lane: lane 0 has
  // the top lane's, for the next four limbs.
  __m256i hs = _mm256_setzero_si256(), gs = hs, whole = hs;
  size_t i = 0;
  for (; i + 4 <= na; i += 4) {
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    __m256i p = _mm256_mul_epu32(_mm256_cvtepu32_epi64(x), mv);
    __m256i h = _mm256_cvtepu32_epi64(_mm256_cvttpd_epi32(_mm256_mul_pd(_mm256_cvtepi32_pd(x), scale)));
    __m256i l = _mm256_sub_epi64(p, _mm256_mul_epu32(h, bv));
    __m256i over = _mm256_cmpgt_epi64(l, top);  // -1 where h was one short
    l = _mm256_sub_epi64(l, _mm256_and_si256(over, bv));
    h = _mm256_permute4x64_epi64(_mm256_sub_epi64(h, over), 0x93);
    __m256i s = _mm256_add_epi64(l, _mm256_blend_epi32(h, hs, 0x03));
    __m256i g = _mm256_cmpgt_epi64(s, top);
    s = _mm256_sub_epi64(s, _mm256_and_si256(g, bv));
    g = _mm256_permute4x64_epi64(g, 0x93);
    s = _mm256_sub_epi64(s, _mm256_blend_epi32(g, gs, 0x03));
    whole = _mm256_or_si256(whole, _mm256_cmpeq_epi64(s, bv));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(c + i), _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(s, pack)));
    hs = h;
    gs = g;
  }
  uint64_t hi = uint64_t(_mm256_extract_epi64(hs, 0)), cf = uint64_t(-_mm256_extract_epi64(gs, 0));
  for (; i < na; i++) {
    uint64_t p = uint64_t(a[i]) * m, h = p / B, s = p - h * B + hi + cf;
    cf = s >= B;
    c[i] = uint32_t(cf ? s - B : s);
    hi = h;
  }
  c[na] = uint32_t(hi + cf);
  if (!_mm256_testz_si256(whole, whole)) {
    uint32_t k = 0;
    for (size_t j = 0; j <= na; j++) {
      uint32_t t = c[j] + k;
      k = t >= B;
      c[j] = k ? uint32_t(t - B) : t;
    }
  }
}

}  // namespace

void limbmulv(const uint32_t* a, size_t na, uint32_t m, uint32_t* c, uint32_t base) {
  MUST(base == LIMBDECI || base == LIMBOCTS);
  base == LIMBDECI ? limbmulx<LIMBDECI>(a, na, m, c) : limbmulx<LIMBOCTS>(a, na, m, c);
}

void limbsign(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t* q, uint32_t* r) {
  convlane() ? limbsignx(a, na, b, nb, q, r) : limbsigns(a, na, b, nb, q, r);
}
