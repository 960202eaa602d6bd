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

}  // namespace

void limbsign(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t* q, uint32_t* r) {
  convlane() ? limbsignx(a, na, b, nb, q, r) : limbsigns(a, na, b, nb, q, r);
}
