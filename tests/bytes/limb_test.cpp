#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "bytes/limb.h"

namespace {

// In base 10 the quotient estimates of long division are often one or two too
// large, so the corrections run all the time; operands up to 18 digits are
// checked against machine arithmetic.
limbvect ten(uint64_t x) {
  limbvect w;
  for (; x; x /= 10) w.push_back(uint32_t(x % 10));
  return w;
}

TEST(Limb, DivisionInASmallBaseAgreesWithMachineWords) {
  std::mt19937_64 g(3);
  for (int t = 0; t < 20000; t++) {
    uint64_t a = g() % 1000000000000000000ull >> (g() % 60), b = 1 + (g() >> (g() % 64)) % 1000000000000000000ull;
    if (t % 3 == 0) b = 1 + b % 100000;
    limbvect q, r;
    limbdivi<10>(ten(a), ten(b), q, r);
    ASSERT_EQ(q, ten(a / b)) << a << " / " << b;
    ASSERT_EQ(r, ten(a % b)) << a << " % " << b;
    ASSERT_EQ(limbmult<10>(ten(a % 1000000000), ten(b % 1000000000)), ten((a % 1000000000) * (b % 1000000000)));
  }
}

// Hacker's Delight's add-back case, in base 2^32.
TEST(Limb, AddBackStep) {
  limbvect q, r;
  limbdivi<LIMBBITS>({0, 0, 0x80000000u, 0x7fffffffu}, {1, 0, 0x80000000u}, q, r);
  EXPECT_EQ(q, (limbvect{0xfffffffeu}));
  EXPECT_EQ(r, (limbvect{2, 0xffffffffu, 0x7fffffffu}));
}

// Operands of n limbs: random, every limb B - 1 (the largest transform
// coefficients and carries), or runs of 0 and B - 1 (quotient estimates off).
template <uint64_t B>
limbvect pick(std::mt19937_64& g, size_t n, int kind) {
  limbvect a(n);
  for (uint32_t& x : a) x = uint32_t(kind == 1 ? B - 1 : kind == 2 ? (g() % 2 ? B - 1 : 0) : g() % B);
  if (n) a.back() = uint32_t(kind == 0 ? 1 + g() % (B - 1) : B - 1);
  return a;
}

template <uint64_t B>
void products(std::mt19937_64& g, const std::vector<std::pair<size_t, size_t>>& sizes) {
  for (auto [n, m] : sizes)
    for (int kind = 0; kind < (n * m < 100000000 ? 3 : 1); kind++) {  // the largest once: it takes a while
      SCOPED_TRACE(testing::Message() << B << ": " << n << " x " << m << " kind " << kind);
      limbvect a = pick<B>(g, n, kind), b = pick<B>(g, m, (kind + 1) % 3);
      EXPECT_EQ(limbmult<B>(a, b), limbschl<B>(a, b));
      EXPECT_EQ(limbmult<B>(b, b), limbschl<B>(b, b));
    }
}

// Sizes around the switches to column sums, to their carries past 200
// limbs, and to transforms (of products and of squares), unbalanced ones cut
// into pieces, and a product of 200,000 by 200,000 digits.
TEST(Limb, ProductsAgreeWithSchoolbook) {
  std::mt19937_64 g(5);
  products<LIMBDECI>(g, {{1, 1},
                         {5, 1},
                         {LIMBCOLS - 1, LIMBCOLS - 1},
                         {LIMBCOLS, LIMBCOLS},
                         {LIMBCOLQ, LIMBCOLQ - 1},
                         {LIMBCOLQ + 1, LIMBCOLQ},
                         {201, 200},
                         {202, 201},
                         {3000, 200},
                         {LIMBWIDE - 1, LIMBWIDE - 1},
                         {LIMBWIDE, LIMBWIDE},
                         {LIMBWIDE + 1, LIMBWIDE},
                         {5000, LIMBWIDE},
                         {2 * LIMBWIDE + 7, LIMBWIDE + 3},
                         {LIMBWIDQ, LIMBWIDQ - 1},
                         {LIMBWIDQ, LIMBWIDQ},
                         {22223, 22223}});
  products<LIMBBITS>(g, {{1, 1}, {LIMBCONV, LIMBCONV}, {4000, 350}, {3000, 2999}});
}

// The same digits in limbs of 10^s and 10^t.
template <uint64_t S, uint64_t T>
limbvect tens(const limbvect& a) {
  limbvect c((a.size() * 9 + 7) / 8 + 1);
  c.resize(limbtens<S, T>(a.data(), a.size(), c.data()));
  limbtrim(c);
  return c;
}

// In base 10^8 the column sums are whole words, against the products of the
// same numbers in limbs of 10^9; at CONVWORD limbs limbcols takes the two
// halves.
TEST(Limb, ProductsInLimbsOfTenToTheEight) {
  std::mt19937_64 g(19);
  for (auto [n, m] : std::vector<std::pair<size_t, size_t>>{
           {1, 1}, {3, 2}, {LIMBCOLS, LIMBCOLS}, {LIMBCOLQ, LIMBCOLQ}, {300, 7}, {LIMBWIDE, LIMBWIDE - 1}})
    for (int kind = 0; kind < 3; kind++) {
      SCOPED_TRACE(testing::Message() << n << " x " << m << " kind " << kind);
      limbvect a = pick<LIMBOCTS>(g, n, kind), b = pick<LIMBOCTS>(g, m, (kind + 1) % 3);
      limbvect x = tens<LIMBOCTS, LIMBDECI>(a), y = tens<LIMBOCTS, LIMBDECI>(b);
      EXPECT_EQ(limbmult<LIMBOCTS>(a, b), (tens<LIMBDECI, LIMBOCTS>(limbschl<LIMBDECI>(x, y))));
      EXPECT_EQ(limbmult<LIMBOCTS>(b, b), (tens<LIMBDECI, LIMBOCTS>(limbschl<LIMBDECI>(y, y))));
    }
  for (size_t n : {CONVWORD, CONVWORD + 1}) {
    limbvect a = pick<LIMBOCTS>(g, n, 1), b = pick<LIMBOCTS>(g, n, 0), c(2 * n);
    limbcols<LIMBOCTS>(a.data(), n, b.data(), n, c.data());
    limbtrim(c);
    EXPECT_EQ(c, (tens<LIMBDECI, LIMBOCTS>(limbschl<LIMBDECI>(tens<LIMBOCTS, LIMBDECI>(a), tens<LIMBOCTS, LIMBDECI>(b)))))
        << n;
  }
}

// Products by one limb (in vector lanes from eight limbs) against the
// column sums, in both decimal bases: every length up to two blocks of lanes
// and a long one, multipliers at both ends, and for each place a run whose
// carry meets a lane sum of B - 1 (3 (B - 1) leaves a high part of 2, and
// 3 (2B - 2) / 3 a low part of B - 2), which the last pass has to carry on;
// products one below a multiple of B (81 times 987654321 is 1 modulo both
// bases), whose high part a rounded-up estimate would take one too large.
template <uint64_t B>
void wordproducts(std::mt19937_64& g) {
  const uint32_t third = uint32_t((2 * B - 2) / 3);
  for (size_t n : {1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 16, 17, 1000})
    for (uint32_t m : {0u, 1u, 2u, 3u, uint32_t(B / 2), uint32_t(B - 1), uint32_t(1 + g() % (B - 1))})
      for (int kind = 0; kind < 3; kind++) {
        limbvect a = pick<B>(g, n, kind), c(n + 1);
        limbmult<B>(a.data(), n, &m, 1, c.data());
        limbtrim(c);
        ASSERT_EQ(c, m ? limbschl<B>(a, limbvect{m}) : limbvect()) << B << ": " << n << " x " << m << " kind " << kind;
      }
  for (size_t at = 0; at + 3 <= 20; at++) {
    limbvect a = pick<B>(g, 20, 0), c(21);
    a[at] = uint32_t(B - 1);
    a[at + 1] = a[at + 2] = third;
    uint32_t m = 3;
    limbmult<B>(a.data(), 20, &m, 1, c.data());
    limbtrim(c);
    ASSERT_EQ(c, limbschl<B>(a, limbvect{3})) << B << ": the run at " << at;
  }
  for (size_t n : {8, 13}) {
    limbvect a(n, uint32_t(B - 81)), c(n + 1);
    uint32_t m = uint32_t(987654321 % B);
    limbmult<B>(a.data(), n, &m, 1, c.data());
    ASSERT_EQ(c, limbschl<B>(a, limbvect{m})) << B << ": " << n << " limbs one below a multiple";
  }
}

TEST(Limb, ProductsByOneLimb) {
  std::mt19937_64 g(23);
  wordproducts<LIMBDECI>(g);
  wordproducts<LIMBOCTS>(g);
  bool was = convplain(true);
  wordproducts<LIMBDECI>(g);
  convplain(was);
}

// Regrouping the digits against the general change of base.
TEST(Limb, DigitsRegroupedAgreeWithBaseChanges) {
  std::mt19937_64 g(27);
  for (size_t n : {size_t(0), size_t(1), size_t(8), size_t(9), size_t(1000)})
    for (int kind = 0; kind < 3; kind++) {
      limbvect d = pick<LIMBDECI>(g, n, kind), o = pick<LIMBOCTS>(g, n, kind);
      EXPECT_EQ((tens<LIMBDECI, LIMBOCTS>(d)), (limbradx<LIMBDECI, LIMBOCTS>(d))) << n;
      EXPECT_EQ((tens<LIMBOCTS, LIMBDECI>(o)), (limbradx<LIMBOCTS, LIMBDECI>(o))) << n;
    }
}

// limbsign on vectors (a divisor of at least three limbs).
void sign(const limbvect& a, const limbvect& b, limbvect& q, limbvect& r) {
  q.assign(a.size() - b.size() + 1, 0);
  r.assign(b.size(), 0);
  limbsign(a.data(), a.size(), b.data(), b.size(), q.data(), r.data());
  limbtrim(q);
  limbtrim(r);
}

// The division div (limbdivi by default) against limbknut.
template <uint64_t B>
void quotients(std::mt19937_64& g, const std::vector<std::pair<size_t, size_t>>& sizes,
               void (*div)(const limbvect&, const limbvect&, limbvect&, limbvect&) = limbdivi<B>) {
  for (auto [n, m] : sizes)
    for (int kind = 0; kind < (n * m < 100000000 ? 3 : 1); kind++) {
      SCOPED_TRACE(testing::Message() << B << ": " << n << " / " << m << " kind " << kind);
      limbvect a = pick<B>(g, n, kind), b = pick<B>(g, m, (kind + 2) % 3), q, r, kq, kr;
      div(a, b, q, r);
      limbknut<B>(a, b, kq, kr);
      EXPECT_EQ(q, kq);
      EXPECT_EQ(r, kr);
      // The largest remainder, and none.
      limbvect c = limbplus<B>(limbmult<B>(b, pick<B>(g, n - m + 1, kind)), limbmins<B>(b, limbvect{1}));
      div(c, b, q, r);
      limbknut<B>(c, b, kq, kr);
      EXPECT_EQ(q, kq);
      EXPECT_EQ(r, kr);
      div(limbmins<B>(c, r), b, q, r);
      EXPECT_EQ(q, kq);
      EXPECT_TRUE(r.empty());
    }
}

// The portable loops of the transforms, the column sums and the division of
// signed digits, which a processor with AVX2 does not take.
TEST(Limb, PortableLoopsAgreeWithSchoolbook) {
  std::mt19937_64 g(15);
  bool was = convplain(true);
  products<LIMBDECI>(g, {{LIMBCOLS, LIMBCOLS}, {300, 40}, {LIMBWIDE, LIMBWIDE}, {1000, 1000}, {3000, 700}});
  products<LIMBBITS>(g, {{LIMBCONV + 5, LIMBCONV}, {900, 800}});
  limbvect a = pick<LIMBDECI>(g, 4096, 0), b = pick<LIMBDECI>(g, 4000, 1);
  EXPECT_EQ(limbcycl<LIMBDECI>(a, b, 4096), limbfold<LIMBDECI>(limbschl<LIMBDECI>(a, b), 4096));
  limbvect c = pick<LIMBOCTS>(g, 40, 0), d = pick<LIMBOCTS>(g, 30, 0);
  EXPECT_EQ(limbmult<LIMBOCTS>(c, d), (tens<LIMBDECI, LIMBOCTS>(
                                          limbschl<LIMBDECI>(tens<LIMBOCTS, LIMBDECI>(c), tens<LIMBOCTS, LIMBDECI>(d)))));
  quotients<LIMBDECI>(g, {{40, 20}, {600, 300}});
  convplain(was);
}

// (B^n - 1)(B^m - 1) = B^(n+m) - B^n - B^m + 1, every limb of both operands
// B - 1, at sizes too large for schoolbook.
TEST(Limb, TransformsCarryTheLargestCoefficients) {
  auto check = [](auto base, size_t n, size_t m) {
    constexpr uint64_t B = decltype(base)::value;
    limbvect a(n, uint32_t(B - 1)), b(m, uint32_t(B - 1)), one{1};
    limbvect want = limbplus<B>(limbshif(one, n + m), one);
    want = limbmins<B>(limbmins<B>(want, limbshif(one, n)), limbshif(one, m));
    EXPECT_EQ(limbmult<B>(a, b), want) << n << " x " << m;
  };
  check(std::integral_constant<uint64_t, LIMBDECI>(), 1 << 17, 1 << 17);
  check(std::integral_constant<uint64_t, LIMBDECI>(), 300000, 40000);
  check(std::integral_constant<uint64_t, LIMBBITS>(), 1 << 16, 50000);
}

// Cyclic products against the product folded at B^n, B^n - 1 times
// anything (zero), and the carries that come in again at the bottom.
TEST(Limb, CyclicProductsAgreeWithFoldedProducts) {
  std::mt19937_64 g(7);
  for (size_t n : {size_t(512), size_t(4096)})
    for (int kind = 0; kind < 3; kind++) {
      SCOPED_TRACE(testing::Message() << n << " kind " << kind);
      limbvect a = pick<LIMBDECI>(g, n, kind), b = pick<LIMBDECI>(g, n - 3, (kind + 1) % 3);
      EXPECT_EQ(limbcycl<LIMBDECI>(a, b, n), limbfold<LIMBDECI>(limbmult<LIMBDECI>(a, b), n));
      limbvect c = pick<LIMBBITS>(g, n / 2, kind), d = pick<LIMBBITS>(g, n / 2, kind);
      EXPECT_EQ(limbcycl<LIMBBITS>(c, d, n / 2), limbfold<LIMBBITS>(limbmult<LIMBBITS>(c, d), n / 2));
    }
  EXPECT_TRUE(limbcycl<LIMBDECI>(limbvect(1024, uint32_t(LIMBDECI - 1)), pick<LIMBDECI>(g, 700, 0), 1024).empty());
}

// The division of signed digits (below the switch to Newton's reciprocal)
// against Knuth's on single limbs, both sides of the switch; quotients as
// long as the divisor, shorter ones (the divisor cut to its top limbs), and
// longer ones (the dividend in pieces); a divisor whose top limbs are all B - 1;
// divisors whose small top limb leaves high zero limbs when regrouped in 10^8.
TEST(Limb, QuotientsAgreeWithKnuth) {
  std::mt19937_64 g(9);
  quotients<LIMBDECI>(g, {{1, 1},
                          {9, 5},
                          {600, 300},
                          {2 * LIMBNEWS - 1, LIMBNEWS},
                          {2 * LIMBNEWS, LIMBNEWS},
                          {3000, 2000},
                          {4000, LIMBNEWS + 50},
                          {3000, 250},
                          {2000, 1999},
                          {22222, 11111}});
  quotients<LIMBBITS>(g, {{2 * LIMBNEWT - 1, LIMBNEWT}, {2 * LIMBNEWT, LIMBNEWT}, {3100, 2000}, {4000, 1000}});
  for (size_t m : {3, 5, 8, 17})
    for (uint32_t top : {1u, 9u, 99999999u}) {
      limbvect a = pick<LIMBDECI>(g, m + 4, 0), b = pick<LIMBDECI>(g, m, 0), q, r, kq, kr;
      b.back() = top;
      limbdivi<LIMBDECI>(a, b, q, r);
      limbknut<LIMBDECI>(a, b, kq, kr);
      EXPECT_EQ(q, kq) << m << " limbs, top " << top;
      EXPECT_EQ(r, kr) << m << " limbs, top " << top;
    }
}

// The division of signed digits in its own base: the shortest divisor, a
// quotient of one digit, quotients shorter and longer than the divisor, and
// divisors of more than 228 limbs, whose window of the remainder is carried
// on the way.
TEST(Limb, SignedDigitQuotientsAgreeWithKnuth) {
  std::mt19937_64 g(29);
  quotients<LIMBOCTS>(g, {{3, 3}, {4, 3}, {10, 3}, {40, 20}, {300, 150}, {700, 699}, {1000, 230}, {1500, 700}}, sign);
}

// Division by one word against 128-bit machine arithmetic, for divisors up to
// 2^64 - 1 and dividends of three limbs.
TEST(Limb, DivisionByAWordAgreesWithMachineWords) {
  std::mt19937_64 g(31);
  auto check = [&](auto base) {
    constexpr uint64_t B = decltype(base)::value;
    for (int t = 0; t < 5000; t++) {
      uint64_t d = g() >> (g() % 64);
      if (d == 0) d = 1;
      limbvect a = pick<B>(g, 3, t % 3);
      unsigned __int128 x = 0;
      for (size_t i = 3; i-- > 0;) x = x * B + a[i];
      uint64_t r = limbdivn<B>(a, d);
      unsigned __int128 q = 0;
      for (size_t i = a.size(); i-- > 0;) q = q * B + a[i];
      ASSERT_TRUE(q == x / d && r == uint64_t(x % d)) << B << ": " << d;
    }
  };
  check(std::integral_constant<uint64_t, LIMBDECI>());
  check(std::integral_constant<uint64_t, LIMBBITS>());
}

// Horner's rule over every limb, the definition of a change of base.
template <uint64_t S, uint64_t T>
limbvect horner(const limbvect& a) {
  limbvect c;
  for (size_t i = a.size(); i-- > 0;) c = limbplus<T>(limbmuln<T>(c, S), limbfrom<T>(a[i]));
  return c;
}

TEST(Limb, BaseChangesAgreeWithHorner) {
  std::mt19937_64 g(13);
  for (size_t n : {size_t(1), LIMBRADX, LIMBRADX + 1, size_t(3000)})
    for (int kind = 0; kind < 3; kind++) {
      SCOPED_TRACE(testing::Message() << n << " kind " << kind);
      limbvect d = pick<LIMBDECI>(g, n, kind), b = pick<LIMBBITS>(g, n, kind);
      EXPECT_EQ((limbradx<LIMBDECI, LIMBBITS>(d)), (horner<LIMBDECI, LIMBBITS>(d)));
      EXPECT_EQ((limbradx<LIMBBITS, LIMBDECI>(b)), (horner<LIMBBITS, LIMBDECI>(b)));
    }
  limbvect d = pick<LIMBDECI>(g, 30000, 0);
  EXPECT_EQ((limbradx<LIMBBITS, LIMBDECI>(limbradx<LIMBDECI, LIMBBITS>(d))), d);
  EXPECT_TRUE((limbradx<LIMBDECI, LIMBBITS>(limbvect())).empty());
}

TEST(Limb, PowersAgreeWithRepeatedProducts) {
  std::mt19937_64 g(17);
  limbvect a = pick<LIMBDECI>(g, 3, 0), p{1};
  for (uint64_t e = 0; e <= 1200; e++) {
    if (e % 100 == 0 || e == 1 || e == 2) {
      EXPECT_EQ(limbpowr<LIMBDECI>(a, e), p) << e;
    }
    p = limbschl<LIMBDECI>(p, a);
  }
  limbvect big = pick<LIMBDECI>(g, 2000, 0);
  EXPECT_EQ(limbpowr<LIMBDECI>(big, 3), limbschl<LIMBDECI>(limbschl<LIMBDECI>(big, big), big));
  EXPECT_TRUE(limbpowr<LIMBDECI>(limbvect(), 5).empty());
  EXPECT_EQ(limbpowr<LIMBDECI>(limbvect(), 0), limbvect{1});
}

}  // namespace
