// conv: exact products of digit vectors. Long ones by number-theoretic
// transforms modulo two or three primes below 2^31, joined by the Chinese
// remainder theorem and carried in the digits' base, at a cost that grows as
// n log n; short ones by their column sums.
#pragma once

#include <cstddef>
#include <cstdint>

// The longest product, in digits, that one transform computes.
constexpr size_t CONVMOST = size_t(1) << 25;

// out[0 .. na + nb) = a * b in base `base`, digits least significant first and
// each below the base; na, nb >= 1, na + nb <= CONVMOST, 2 <= base <= 2^30.
// out overlaps neither operand. The same vector as both operands (a == b,
// na == nb) is squared with one transform less.
void convmult(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t base, uint32_t* out);

// out[0 .. n) = a * b mod (base^n - 1), below base^n - 1, for a power of two
// n <= CONVMOST and na, nb <= n: the product with the digits from n up added
// in again from the bottom, at half the transform length of the product.
void convcycl(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t base, size_t n, uint32_t* out);

// The column sums of the product of a and b, the sum of a[i] b[k - i] for
// k < na + nb - 1, as lo[k] + hi[k] 2^32, for digits below 2^30 and na,
// nb >= 1: the schoolbook product before its carries, exact. With hi null,
// for digits below 2^27 and a shorter operand of at most CONVWORD limbs, the
// whole sums in lo. lo and hi have room for na + nb - 1 words rounded up to
// a multiple of eight. Where the processor has AVX2, eight columns at a time.
constexpr size_t CONVWORD = 1024;
void convcols(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint64_t* lo, uint64_t* hi);

// Makes the transforms, the column sums and limb's divisions take their
// portable loops (plain true) or the vector ones where the processor has AVX2
// (false, the default); answers the former choice. For the tests of the
// portable loops on such a processor.
bool convplain(bool plain);
// True when the vector loops are taken.
bool convlane();
