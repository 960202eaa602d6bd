/*
 * Checks exact dyadic numbers, sums of distinct powers of two with a sign, and their conversion to
 * and from doubles. A number is a literal starting with 00 or the equivalent list of J cells, and
 * dyadbits reads either into a payload of bits, from which dyadleaf makes the literal again. Bit 0
 * of the payload is set for a positive sign, and an empty payload is the void, a value that is no
 * number. Tables fix the encoding first, then random doubles are sent through truedyad, the
 * arithmetic and dyadreal.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "bytes/bytes.h"
#include "terms/self.h"
#include "values/dyad.h"
#include "values/true.h"
#include "bytes/word.h"

namespace {

using std::string;

// Puts K in front of the list x, which for a literal equals writing one more 0 before it: jk of 05
// reads as 005.
hand jk(hand x) { return hand("J")(hand("K"), x); }

string text(hand p) { return p.nodetext(); }

// Comparing the bits separates 0.0 from -0.0 and lets a NaN equal itself, neither of which == on
// doubles does.
uint64_t bitsof(double x) {
  uint64_t w;
  std::memcpy(&w, &x, sizeof w);
  return w;
}

// The dyadic number of a payload built from set positions.
hand fromposn(bool posi, std::initializer_list<int64_t> xs) {
  // Starting from bit 0 alone gives zero, and from nothing the void, so a negative number needs at
  // least one position in xs.
  string d = posi ? B({1}) : "";
  for (int64_t x : xs) dyadsetb(x, true, d);
  return dyadleaf(d);
}

// The word expected wherever a dyadic number has no double: the void, a position above 1023, or a
// highest position below -1074.
constexpr uint64_t NANN = 0x7FF9000000000000;

// The list must be a single K, or begin with two Ks. What follows them is not examined, so
// malformed tails such as 00x pass here and are met again when the payload is read.
TEST(Dyad, FormTest) {
  for (hand p : {hand("00"), hand("000"), hand("0005"), hand("00x"), jk(hand("0")), jk(hand("05")),
                 jk(jk(hand("H"))), jk(jk(hand("A")(hand("B"))))})
    EXPECT_TRUE(dyadsane(p)) << selftext(p);
  for (hand p : {hand("0"), hand("05"), hand("5"), hand("K"), hand("J")(hand("H"), hand("00")), jk(hand("5")),
                 jk(hand("K")), jk(hand("J")(hand("K"))), hand("K")(hand("K"), hand("00"))})
    EXPECT_FALSE(dyadsane(p)) << selftext(p);
  EXPECT_DEATH(dyadbits(hand("05")), "Assertion failed: dyadsane\\(p\\)");
  EXPECT_DEATH(dyadplus(hand("000"), hand("5")), "Assertion failed: dyadsane\\(p\\)");
  EXPECT_DEATH(dyadreal(hand("K")), "Assertion failed: dyadsane\\(p\\)");
}

// The payload is the literal's code without its two lowest bits, which the leading 00 makes 1. For
// 005 the code goes 10, 21, 43, and 43 >> 2 is 10. Position x >= 0 is bit 2x + 1 and x < 0 is bit
// -2x, so payload 10, bits 1 and 3 with a clear sign bit, is -(1 + 2) = -3.
TEST(Dyad, Payloads) {
  struct Case {
    hand p;
    string d, leaf;
  };
  const Case cases[] = {
      {hand("00"), "", "00"},           {hand("000"), B({1}), "000"},        {hand("0000"), B({3}), "0000"},
      {hand("001"), B({2}), "001"},     {hand("0001"), B({5}), "0001"},      {hand("002"), B({4}), "002"},
      {hand("005"), B({10}), "005"},    {hand("00000"), B({7}), "00000"},    {hand("0003"), B({13}), "0003"},
      {hand("00034"), B({137}), "00034"}, {jk(hand("05")), B({10}), "005"},  {jk(hand("0")), "", "00"},
      {jk(jk(hand("0"))), B({1}), "000"}, {jk(jk(hand("J")(hand("H"), hand("K")))), B({2}), "001"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dyadbits(c.p), c.d) << selftext(c.p);
    EXPECT_EQ(text(dyadleaf(c.d)), c.leaf);
  }
  EXPECT_EQ(text(dyadleaf("")), "00");
  // Trailing zero bytes do not change a payload's value, so dyadleaf and dyadzero have to see past
  // them.
  EXPECT_EQ(text(dyadleaf(B({0, 0}))), "00");
  EXPECT_EQ(text(dyadleaf(B({3, 0, 0}))), "0000");
  EXPECT_TRUE(dyadzero(B({1, 0})));
  EXPECT_FALSE(dyadzero(B({3})));
  // Zero and the void have no negative, so both come back unchanged; other payloads get bit 0
  // inverted.
  EXPECT_EQ(dyadnegt(B({1})), B({1}));
  EXPECT_EQ(dyadnegt(""), "");
  EXPECT_EQ(dyadnegt(B({3})), B({2}));
  EXPECT_EQ(dyadsign(false, B({1, 0})), B({1, 0}));
  EXPECT_EQ(dyadsign(true, B({10})), B({11}));
  EXPECT_EQ(dyadabso(""), B({1}));
  string d = B({1});
  // Position -4 is bit 8, so the string grows by a second byte.
  EXPECT_EQ(dyadsetb(-4, true, d), B({1, 1}));
}

// The void absorbs the other operand, while cancelling to zero gives 000. In the last row 10 - 1/2
// = 9.5 borrows across positions: 8 + 1 + 1/2 is payload 135, written 000008.
TEST(Dyad, SumsDifferencesNegation) {
  struct Case {
    const char *a, *b, *sum;
  };
  const Case sums[] = {
      {"0000", "0000", "0002"}, {"0001", "0001", "0000"}, {"0000", "0001", "00000"},
      {"0000", "001", "000"},   {"0002", "001", "0000"},  {"001", "0002", "0000"},
      {"0001", "001", "002"},   {"000", "0005", "0005"},  {"0005", "000", "0005"},
      {"00", "0000", "00"},     {"0000", "00", "00"},     {"00", "000", "00"},
      {"005", "005", "0020"},   {"00034", "002", "000008"},
  };
  for (const Case& c : sums) {
    EXPECT_EQ(text(dyadplus(hand(c.a), hand(c.b))), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(text(dyadplus(hand(c.b), hand(c.a))), c.sum) << c.b << " + " << c.a;
  }
  EXPECT_EQ(text(dyadplus(jk(hand("05")), hand("0002"))), "001");  // -3 + 2
  EXPECT_EQ(text(dyaddash(hand("0000"), hand("0000"))), "000");
  EXPECT_EQ(text(dyaddash(hand("0005"), hand("000"))), "0005");
  EXPECT_EQ(text(dyaddash(hand("0002"), hand("0000"))), "0000");
  EXPECT_EQ(text(dyaddash(hand("00"), hand("0000"))), "00");
  EXPECT_EQ(text(dyaddash(hand("000"), hand("0001"))), "002");
  const char* waves[][2] = {{"0000", "001"}, {"001", "0000"}, {"000", "000"}, {"00", "00"}, {"00034", "0068"}};
  for (auto& w : waves) EXPECT_EQ(text(dyadwave(hand(w[0]))), w[1]);
  EXPECT_EQ(text(dyadwave(jk(hand("05")))), "00001");
}

TEST(Dyad, SignOrderAndMissingOperations) {
  // True needs the sign bit, which zero has and the void lacks.
  EXPECT_TRUE(dyadbuck(hand("0000")));
  EXPECT_TRUE(dyadbuck(hand("000")));
  EXPECT_FALSE(dyadbuck(hand("001")));
  EXPECT_FALSE(dyadbuck(hand("00")));
  EXPECT_FALSE(dyadbuck(jk(hand("05"))));
  EXPECT_TRUE(dyadbuck(jk(jk(hand("0")))));

  // In increasing order: void, -3, -1, -1/2, 0, 1/2, 3/4, 1, 3/2, 2, 10.
  const char* order[] = {"00", "005", "001", "002", "000", "0001", "0005", "0000", "00000", "0002", "00034"};
  const int n = sizeof order / sizeof *order;
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++) {
      // The values are distinct and sorted, so comparing indexes gives the expected order, with
      // the void below every number.
      EXPECT_EQ(dyadless(hand(order[i]), hand(order[j])), i < j) << order[i] << " < " << order[j];
      EXPECT_EQ(dyadgteq(hand(order[i]), hand(order[j])), i >= j);
    }
  // A J list and the literal for the same number, -3, must compare as equal.
  EXPECT_FALSE(dyadless(jk(hand("05")), hand("005")));
  EXPECT_TRUE(dyadless(jk(hand("05")), hand("001")));

  // These four answer with the leaf Z for each operand tried, the void included.
  for (auto f : {dyadcent, dyadmult, dyadover, dyadpowa})
    for (const char* a : {"00", "000", "0000"}) EXPECT_EQ(text(f(hand(a), hand("000"))), "Z");
}

TEST(Dyad, MalformedListsNeverAbort) {
  // Dyadic in their first two cells, unreadable further on.
  for (hand p : {jk(jk(hand("H"))), jk(jk(hand("J")(hand("I"), hand("K")))), jk(jk(hand("7x"))), hand("00x")}) {
    EXPECT_EQ(dyadbits(p), "") << selftext(p);
    EXPECT_EQ(text(dyadplus(p, hand("0000"))), "Z");
    // A malformed operand outranks the void: the sum is Z, where a well-formed partner would have
    // given 00.
    EXPECT_EQ(text(dyadplus(hand("00"), p)), "Z");
    EXPECT_EQ(text(dyaddash(hand("0000"), p)), "Z");
    EXPECT_EQ(text(dyadwave(p)), "Z");
    EXPECT_FALSE(dyadbuck(p));
    EXPECT_TRUE(dyadless(p, hand("005")));  // read as the void
    EXPECT_FALSE(dyadless(p, hand("00")));
    // This differs from the real void, which converts to NANN and not to the zero word.
    EXPECT_EQ(trueword(dyadreal(p)), 0u);
  }
}

// Positions below the last mantissa place are dropped, so -(1 + 2^-52 + 2^-53) loses its final
// term. Subnormals reach down to -1074; a number whose highest position is -1075 becomes NANN, not
// zero.
TEST(Dyad, ToDouble) {
  struct Case {
    hand p;
    uint64_t w;
  };
  const Case cases[] = {
      {hand("0000"), 0x3FF0000000000000},
      {hand("00000"), bitsof(1.5)},
      {hand("002"), bitsof(-0.5)},
      {hand("000"), 0},
      {hand("00"), NANN},
      {hand("00034"), bitsof(10.0)},
      {fromposn(true, {1024}), NANN},
      {fromposn(false, {1024}), NANN},
      {fromposn(true, {1023}), bitsof(std::ldexp(1.0, 1023))},
      {fromposn(true, {-1074}), 1},
      {fromposn(false, {-1074, -1075}), 0x8000000000000001},
      {fromposn(true, {-1075}), NANN},
      {fromposn(true, {-1022}), bitsof(DBL_MIN)},
      {fromposn(true, {-1023, -1074}), 0x0008000000000001},
      {fromposn(true, {0, -60}), bitsof(1.0)},
      // Truncated toward zero, never rounded.
      {fromposn(false, {0, -52, -53}), bitsof(-(1.0 + DBL_EPSILON))},
      {fromposn(true, {1023, 1022, 971, 970}), bitsof(std::ldexp(1.0, 1023) + std::ldexp(1.0, 1022) + std::ldexp(1.0, 971))},
  };
  for (const Case& c : cases) EXPECT_EQ(trueword(dyadreal(c.p)), c.w) << text(c.p);
}

TEST(Dyad, FromDouble) {
  struct Case {
    double x;
    const char* d;
  };
  const Case cases[] = {{1.0, "0000"}, {-1.0, "001"}, {0.5, "0001"}, {3.0, "00001"}, {1.5, "00000"},
                        {-0.5, "002"}, {0.0, "000"},  {-0.0, "00"},  {HUGE_VAL, "00"}, {-HUGE_VAL, "00"},
                        {NAN, "00"},   {10.0, "00034"}};
  for (const Case& c : cases) EXPECT_EQ(text(truedyad(truemake(c.x))), c.d) << c.x;
  // A real leaf is a space and the eight bytes of the double, lowest first; these spell a NaN with
  // its sign bit set, which gives the void like other NaNs.
  EXPECT_EQ(text(truedyad(hand(" " + string("\x01\x00\x00\x00\x00\x00\xF8\xFF", 8)))), "00");
  EXPECT_EQ(text(truedyad(truemake(DBL_MIN))), text(fromposn(true, {-1022})));
  EXPECT_EQ(text(truedyad(truemake(worddubl(1)))), text(fromposn(true, {-1074})));
  EXPECT_EQ(text(truedyad(truemake(std::ldexp(1.0, 1023)))), text(fromposn(true, {1023})));
}

TEST(Dyad, DoublesRoundTripAndComputeExactly) {
  std::mt19937_64 gen(11);
  std::vector<double> xs = {DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN, worddubl(1), -worddubl(1), worddubl(0x000FFFFFFFFFFFFF),
                            0.1, -M_PI, 1e300, 1e-310, 1.0, -3.0};
  for (int i = 0; i < 400; i++) {
    double x = worddubl(gen());
    // Infinities, NaNs and -0.0 turn into the void, so they cannot come back as the same bits and
    // are left out.
    if (std::isfinite(x) && bitsof(x) != bitsof(-0.0)) xs.push_back(x);
  }
  for (double x : xs) {
    hand d = truedyad(truemake(x));
    ASSERT_EQ(trueword(dyadreal(d)), bitsof(x)) << x;
    EXPECT_EQ(text(dyadplus(d, dyadwave(d))), "000");
  }
  EXPECT_EQ(trueword(dyadreal(truedyad(truemake(-0.0)))), NANN);
  // Orders agree with the doubles'; sums undo differences exactly.
  for (size_t i = 0; i + 1 < xs.size(); i++) {
    double x = xs[i], y = xs[i + 1];
    hand a = truedyad(truemake(x)), b = truedyad(truemake(y));
    EXPECT_EQ(dyadless(a, b), x < y) << x << " " << y;
    hand s = dyadplus(a, b);
    // Exact even when the exponents lie far apart, where a double sum would lose the smaller
    // operand.
    EXPECT_EQ(text(dyaddash(s, b)), text(a));
    EXPECT_EQ(text(dyadplus(b, a)), text(s));
  }
  // Sums of short dyadic numbers are exact in a double as well.
  std::mt19937 small(5);
  for (int i = 0; i < 300; i++) {
    // Each value is an integer of magnitude up to 1000000 scaled by 2^-15 to 2^14. A sum stays
    // below 2^35 and has no bit under 2^-15, so it needs at most 50 bits and fits the 53 of a
    // double.
    double x = std::ldexp(double(int(small() % 2000000) - 1000000), int(small() % 30) - 15);
    double y = std::ldexp(double(int(small() % 2000000) - 1000000), int(small() % 30) - 15);
    hand s = dyadplus(truedyad(truemake(x)), truedyad(truemake(y)));
    EXPECT_EQ(trueword(dyadreal(s)), bitsof(x + y)) << x << " + " << y;
  }
}

TEST(Dyad, CastsToReal) {
  // A real passes through unchanged, while integer and dyadic literals are converted.
  hand r = truemake(2.5);
  EXPECT_EQ(truecast(r), r);
  EXPECT_EQ(truedubl(truecast(hand("5"))), 5.0);
  EXPECT_EQ(truedubl(truecast(hand("0001"))), 0.5);
  EXPECT_DEATH(truecast(hand("()")), "Assertion failed: 0");  // a post
}

}  // namespace
