/*
 * Checks signed integers held either as a decimal leaf, where a leading 0 is the minus sign, or as
 * a list of J cells that spells the bits of a code. Tables fix the small values, the rounding and
 * the edge cases; random operands are then compared with slow reference functions that go from
 * text to limbs and back, and last with Python. Operands fall into three classes: readable ones,
 * ones that pass ntgrsane but cannot be read (Z, zero or empty text), and ones that fail ntgrsane
 * and stop the arithmetic. The generators have fixed seeds, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

#include "terms/self.h"
#include "values/bits.h"
#include "values/dcml.h"
#include "values/dgts.h"
#include "bytes/limb.h"
#include "values/ntgr.h"
#include "values/true.h"

namespace {

using std::string;

// One list cell (J b) rest.
hand cell(const char* b, hand rest) { return selfbina(hand("J"), hand(b), rest); }

// The list form of a literal: its code's booleans ending in K.
hand listof(const string& lit) { return bitslist(decibits(lit)); }

// The pieces of a small list written as in the program syntax.
hand jhk() { return cell("H", hand("K")); }                    // 1
// A list gives its code from the lowest bit up, H for 0 and K for 1, and the closing K is the top
// 1. A K cell in front negates what follows: 1 has the code 2, so -1 has 2 * 2 + 1 = 5.
hand jkjhk() { return cell("K", jhk()); }                      // -1
// Bits 1 and 1 make a minus sign over zero. ntgrsane accepts this form, yet it has no value, which
// makes it the handiest unreadable operand below.
hand jkk() { return cell("K", hand("K")); }                    // code 3, "00"
// Bits 0, 1, 1, 1 from the lowest up make 14, twice the value, as for every integer above zero.
hand seven() { return cell("H", cell("K", cell("K", hand("K")))); }  // 7

TEST(Ntgr, FormTest) {
  for (hand p : {hand("K"), hand("0"), hand("7"), hand("07"), hand("0x"), cell("H", hand("I")), jkk(),
                 cell("K", hand("3")), jkjhk()})
    EXPECT_TRUE(ntgrsane(p));
  for (hand p : {hand(""), hand("00"), hand("005"), hand("x"), cell("K", hand("H")), cell("K", jkk()),
                 hand("K")(hand("H")), cell("Z", hand("K"))})
    EXPECT_FALSE(ntgrsane(p));
}

// Zero counts as positive in both its spellings, 0 and K. The magnitude of a leaf loses its
// leading 0, while that of a list loses its front K cell and keeps the rest as it stands, here the
// leaf 3.
TEST(Ntgr, SignMagnitudeAndZero) {
  EXPECT_TRUE(ntgrposi(hand("0")));
  EXPECT_TRUE(ntgrposi(hand("K")));
  EXPECT_TRUE(ntgrposi(jhk()));
  EXPECT_FALSE(ntgrposi(hand("05")));
  EXPECT_FALSE(ntgrposi(jkjhk()));
  hand five("5"), three("3");
  EXPECT_EQ(ntgrmagn(five), five);
  EXPECT_EQ(ntgrmagn(hand("05")).nodetext(), "5");
  EXPECT_EQ(ntgrmagn(cell("K", three)), three);
  EXPECT_TRUE(ntgrnull(hand("0")));
  EXPECT_TRUE(ntgrnull(hand("K")));
  EXPECT_FALSE(ntgrnull(jhk()));
  EXPECT_FALSE(ntgrnull(hand("05")));
}

// Values are taken modulo 2^64 and then read as signed, so 2^64 gives 0, 2^64 - 1 gives -1 and
// -(2^64 - 1) gives 1. Zero is also the answer for an unreadable term, so a caller who must tell
// the two apart has to ask ntgrgood first.
TEST(Ntgr, MachineValues) {
  for (int64_t x : {int64_t(0), int64_t(-1), int64_t(123), INT64_MAX, INT64_MIN})
    EXPECT_EQ(ntgrvalu(ntgrmake(x)), x) << x;
  EXPECT_EQ(ntgrmake(0).nodetext(), "0");
  EXPECT_EQ(ntgrmake(-5).nodetext(), "05");
  // The magnitude 2^63 is one more than int64_t can hold, so negating the number as a signed value
  // would overflow.
  EXPECT_EQ(ntgrmake(INT64_MIN).nodetext(), "09223372036854775808");
  struct Case {
    hand p;
    int64_t v;
  } cases[] = {
      {hand("18446744073709551616"), 0},           {hand("018446744073709551615"), 1},
      {hand("18446744073709551615"), -1},          {hand("9223372036854775808"), INT64_MIN},
      {hand("09223372036854775809"), INT64_MAX},   {hand("36893488147419103233"), 1},  // 2^65 + 1
      {jhk(), 1},                                  {jkjhk(), -1},
      {cell("K", hand("5")), -5},                  {cell("H", hand("5")), 10},
      {seven(), 7},                                {listof("0" + string(30, '9')), int64_t(0xB98B1215C0000001)},
      // what cannot be read gives 0
      {jkk(), 0},                                  {cell("K", hand("05")), 0},
      {cell("K", hand("0")), 0},                   {hand("5x"), 0},
      {cell("H", cell("Z", hand("K"))), 0},        {cell("H", hand("x")), 0},
  };
  // An H cell over the leaf 5 gives 10 and not 5: the leaf has the code 10, the cell doubles it to
  // 20, and the value is half of that.
  for (const Case& c : cases) EXPECT_EQ(ntgrvalu(c.p), c.v) << c.p.nodetext();
  // The pointers are compared and not followed, so the address need not exist.
  EXPECT_EQ(ntgrptrb(hand("4096")), reinterpret_cast<char*>(4096));
  EXPECT_EQ(ntgrptra(hand("4096")), reinterpret_cast<char*>(4096));
}

// The machine words of the small-integer paths: integer leaves whose value
// fits, and nothing else, not even an integer list or a leaf one past the
// bounds.
TEST(Ntgr, WordsOfLeavesThatFit) {
  // The length of the text cannot decide alone: 9223372036854775807 and 9999999999999999999 both
  // have 19 digits, and just the first fits. 18446744073709551617 is 2^64 + 1, which would pass
  // for 1 if the sum were left to wrap.
  struct {
    hand p;
    bool fits;
    int64_t v;
  } cases[] = {
      {hand("K"), true, 0},                          {hand("0"), true, 0},
      {hand("7"), true, 7},                          {hand("07"), true, -7},
      {hand("9223372036854775807"), true, INT64_MAX}, {hand("09223372036854775808"), true, INT64_MIN},
      {hand("1000000000000000000"), true, 1000000000000000000},
      {hand("9223372036854775808"), false, 0},       {hand("09223372036854775809"), false, 0},
      {hand("9999999999999999999"), false, 0},       {hand("18446744073709551617"), false, 0},
      {hand("00"), false, 0},                        {hand("0001"), false, 0},  // dyadic numbers
      {hand("5x"), false, 0},                        {hand("0x"), false, 0},
      {hand("H"), false, 0},                         {jhk(), false, 0},
  };
  for (const auto& c : cases) {
    // A start value found in no row, so a call that reports a fit without storing the number is
    // caught. When nothing fits, v is left unchecked and callers should not rely on it.
    int64_t v = 12345;
    EXPECT_EQ(ntgrfits(c.p.n, v), c.fits) << c.p.nodetext();
    if (c.fits) {
      EXPECT_EQ(v, c.v) << c.p.nodetext();
    }
  }
}

TEST(Ntgr, TextsCodesAndReading) {
  EXPECT_EQ(ntgrtext(hand("K")), "0");
  EXPECT_EQ(ntgrtext(hand("0123")), "0123");
  EXPECT_EQ(ntgrtext(seven()), "7");
  EXPECT_EQ(ntgrtext(cell("K", hand("5"))), "05");
  EXPECT_EQ(ntgrtext(jkjhk()), "01");
  // The code is packed as a binary number: bits 0, 1, 1 from the lowest up are 6, the leaf 5 has
  // the code 10, and zero has the code 1. Since a code has at least its top 1, the empty string is
  // free to mean unreadable.
  EXPECT_EQ(ntgrbits(cell("H", jkk())), "\x06");
  EXPECT_EQ(ntgrbits(hand("5")), "\x0A");
  EXPECT_EQ(ntgrbits(hand("K")), "\x01");
  EXPECT_EQ(ntgrbits(cell("H", cell("Z", hand("K")))), "");
  EXPECT_EQ(ntgrbits(cell("H", hand("x"))), "");
  EXPECT_EQ(ntgrbits(hand("5x")), "");
  // The one reading: canonical literal or "" for every form.
  struct Case {
    hand p;
    string text;
  } cases[] = {
      {hand("K"), "0"},        {hand("0123"), "0123"},       {seven(), "7"},
      {cell("H", hand("00")), "3"},                          {listof("0" + string(25, '8')), "0" + string(25, '8')},
      {jkk(), ""},             {cell("K", hand("05")), ""},  {hand("5x"), ""},
      {hand("0x"), ""},        {cell("H", hand("x")), ""},   {cell("H", cell("Z", hand("K"))), ""},
      {hand("x"), ""},         {hand("I")(hand("K")), ""},
  };
  // ntgrgood must agree with ntgrread on every row. The H cell over 00 reads as 3, because the
  // leaf 00 has the code 3 although it is no integer by itself.
  for (const Case& c : cases) {
    EXPECT_EQ(ntgrread(c.p), c.text);
    EXPECT_EQ(ntgrgood(c.p), !c.text.empty()) << c.text;
  }
  // The digits come out lowest first and without the sign, so the 0 at the front of 021 is the
  // units digit of 120 and no minus. Zero has no digits at all.
  EXPECT_EQ(ntgrdcml(hand("0120")), "021");
  EXPECT_EQ(ntgrdcml(hand("K")), "");
  EXPECT_TRUE(ntgreven(hand("0")));
  EXPECT_TRUE(ntgreven(hand("K")));
  EXPECT_FALSE(ntgreven(hand("07")));
  EXPECT_TRUE(ntgreven(cell("H", jhk())));  // 2
}

// 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one, 2^53.
// Integers too large for a double become an infinity of their sign, and an unreadable term becomes
// 0.0.
TEST(Ntgr, Reals) {
  EXPECT_EQ(truedubl(ntgrreal(hand("05"))), -5.0);
  EXPECT_EQ(truedubl(ntgrreal(seven())), 7.0);
  EXPECT_EQ(truedubl(ntgrreal(hand("9007199254740993"))), 9007199254740992.0);
  EXPECT_EQ(truedubl(ntgrreal(hand(string(400, '7')))), HUGE_VAL);
  EXPECT_EQ(truedubl(ntgrreal(hand("0" + string(400, '7')))), -HUGE_VAL);
  EXPECT_EQ(truedubl(ntgrreal(jkk())), 0.0);
}

// Every operation on values written as leaves and as lists.
TEST(Ntgr, Arithmetic) {
  // Quotients are cut toward zero but remainders take the sign of the divisor, so the two do not
  // match when the signs differ: -7 / 2 is -3, while -7 % 2 is 1 and not -1. A negative exponent
  // gives 0 even for the base -1, and 0^0 is 1. The base 1 with an exponent of 5001 digits must
  // finish without counting through the exponent.
  struct Case {
    char op;
    string q, r, result;
  } cases[] = {
      {'+', "K", "5", "5"},    {'-', "5", "5", "0"},     {'-', "3", "05", "8"},     {'+', "0999", "1000", "1"},
      {'*', "0", "15", "0"},   {'*', "0", "05", "0"},    {'*', "05", "04", "20"},   {'*', "05", "4", "020"},
      {'*', "11", "11", "121"}, {'*', "10", "10", "100"}, {'*', "99", "099", "09801"},
      {'/', "7", "0", "Z"},    {'/', "7", "K", "Z"},     {'/', "12", "4", "3"},     {'/', "100", "10", "10"},
      {'/', "01", "2", "0"},   {'/', "7", "2", "3"},     {'/', "07", "2", "03"},    {'/', "7", "02", "03"},
      {'/', "07", "02", "3"},
      {'%', "7", "0", "Z"},    {'%', "7", "2", "1"},     {'%', "07", "2", "1"},     {'%', "7", "02", "01"},
      {'%', "07", "02", "01"}, {'%', "6", "03", "0"},    {'%', "06", "03", "0"},    {'%', "0", "05", "0"},
      {'%', "017", "5", "3"},
      {'^', "2", "01", "0"},   {'^', "01", "05", "0"},   {'^', "0", "0", "1"},      {'^', "0", "3", "0"},
      {'^', "01", "3", "01"},  {'^', "01", "2", "1"},    {'^', "1", "1" + string(5000, '0'), "1"},
      {'^', "02", "3", "08"},  {'^', "02", "2", "4"},    {'^', "2", "64", "18446744073709551616"},
  };
  // Any character without a case of its own runs ntgrpowr, so a new operator in the table needs a
  // case here too.
  auto apply = [](char op, hand q, hand r) {
    switch (op) {
      case '+': return ntgrplus(q, r);
      case '-': return ntgrsubt(q, r);
      case '*': return ntgrmult(q, r);
      case '/': return ntgrquot(q, r);
      case '%': return ntgrmodu(q, r);
      default: return ntgrpowr(q, r);
    }
  };
  for (const Case& c : cases) {
    // K goes in as it is because listof takes decimal digits. Each row runs with two leaves and
    // then with either operand as a list, and the result must be the same leaf text each time.
    hand lq = c.q == "K" ? hand("K") : listof(c.q), lr = c.r == "K" ? hand("K") : listof(c.r);
    EXPECT_EQ(apply(c.op, hand(c.q), hand(c.r)).nodetext(), c.result) << c.q << c.op << c.r;
    EXPECT_EQ(apply(c.op, lq, hand(c.r)).nodetext(), c.result) << "list " << c.q << c.op << c.r;
    EXPECT_EQ(apply(c.op, hand(c.q), lr).nodetext(), c.result) << c.q << c.op << "list " << c.r;
  }
}

TEST(Ntgr, Negation) {
  hand zero("0"), k("K");
  EXPECT_EQ(ntgrnegt(zero), zero);
  EXPECT_EQ(ntgrnegt(k), k);
  EXPECT_EQ(ntgrnegt(hand("05")).nodetext(), "5");
  EXPECT_EQ(ntgrnegt(hand("123")).nodetext(), "0123");
  // Negating a list gives a list, unlike the other operations, which answer with leaves. The K
  // cell goes in front of the unchanged operand, and a second negation takes it off again.
  hand one = jhk(), minus = ntgrnegt(one);  // J K (J H K)
  EXPECT_EQ(minus.q().r().nodetext(), "K");
  EXPECT_EQ(minus.r(), one);
  EXPECT_EQ(ntgrvalu(minus), -1);
  hand back = ntgrnegt(minus);
  EXPECT_EQ(back, one);
}

// ntgrgteq must be the exact opposite of ntgrless on every row, unreadable operands included.
// Those count as zero here instead of giving Z, so J K K is below 1 but not below -1.
TEST(Ntgr, Comparison) {
  struct Case {
    hand q, r;
    bool less;
  } cases[] = {
      {hand("05"), hand("05"), false}, {hand("05"), hand("03"), true}, {hand("0"), hand("K"), false},
      {hand("03"), hand("05"), false}, {hand("03"), hand("2"), true},  {hand("2"), hand("03"), false},
      {jhk(), hand("1"), false},       {hand("9"), hand("10"), true},  {hand("010"), hand("09"), true},
      {jkk(), hand("1"), true},        {jkk(), hand("01"), false},  // read as zero
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ntgrless(c.q, c.r), c.less) << c.q.nodetext() << " < " << c.r.nodetext();
    EXPECT_EQ(ntgrgteq(c.q, c.r), !c.less) << c.q.nodetext() << " >= " << c.r.nodetext();
  }
}

// These operands pass ntgrsane, so the operation runs and answers Z from either side. Division by
// zero gives the same leaf, so Z alone does not tell which of the two happened.
TEST(Ntgr, FormsThatCannotBeReadGiveZ) {
  hand bad[] = {jkk(), cell("K", hand("05")), hand("5x"), cell("H", cell("Z", hand("K"))), cell("H", hand("x"))};
  for (const hand& b : bad) {
    for (const hand& h : {ntgrplus(b, hand("1")), ntgrsubt(hand("1"), b), ntgrmult(b, hand("2")),
                          ntgrquot(hand("5"), b), ntgrmodu(hand("5"), b), ntgrmodu(b, hand("5")),
                          ntgrpowr(b, hand("2")), ntgrpowr(hand("2"), b), ntgrnegt(b)})
      EXPECT_EQ(h.nodetext(), "Z");
  }
}

TEST(Ntgr, FactorialOfAThousand) {
  hand f("1");
  for (int64_t i = 2; i <= 1000; i++) f = ntgrmult(f, ntgrmake(i));
  string t = f.nodetext();
  EXPECT_EQ(t.size(), 2568u);
  EXPECT_EQ(t.substr(0, 12), "402387260077");
  // The trailing zeros count the factors of 5 up to 1000: 200 + 40 + 8 + 1 = 249.
  EXPECT_EQ(t.size() - t.find_last_not_of('0') - 1, 249u);
  // 1000 divides the factorial exactly, so dividing by that quotient must give back 1000 with
  // nothing lost to truncation.
  EXPECT_EQ(ntgrquot(f, ntgrquot(f, hand("1000"))).nodetext(), "1000");
  // The divisor is negative, so the remainder is moved into its range: 782 - 1009 = -227.
  EXPECT_EQ(ntgrmodu(f, hand("01009")).nodetext(), "0227");  // 1000! mod 1009 is 782
}

// The signed operations on canonical literals by the schoolbook loops, as the
// reference for the paths taken by size (machine words, transforms, Newton).
struct signd {
  bool neg;
  limbvect m;
};
// The length test keeps the text 0 from being taken as a lone minus sign. As a number neg is 0 or
// 1, which is just how many characters to skip before the magnitude.
signd sread(const string& t) {
  bool neg = t.size() > 1 && t[0] == '0';
  return {neg, dcmltake(t.data() + neg, t.size() - neg)};
}
// The empty magnitude is zero and is shown without a sign, so -1 / 2 comes out as 0 and never as
// 00. dcmlputs writes into the string's own buffer, which is why the string first gets the width
// from dcmlwide.
string sshow(bool neg, const limbvect& m) {
  if (m.empty()) return "0";
  string t(size_t(dcmlwide(m)), '0');
  dcmlputs(m, &t[0]);
  return neg ? "0" + t : t;
}
string rmult(const string& a, const string& b) {
  signd x = sread(a), y = sread(b);
  return sshow(x.neg != y.neg, limbschl<LIMBDECI>(x.m, y.m));
}
// Divides the magnitudes and then mends the signs; b must not be zero. For -7 and 2 the magnitudes
// give 3 and 1: the quotient becomes -3 and the remainder 2 - 1 = 1, with the sign of the divisor.
void rdivi(const string& a, const string& b, string& q, string& r) {
  signd x = sread(a), y = sread(b);
  limbvect lq, lr;
  limbknut<LIMBDECI>(x.m, y.m, lq, lr);
  q = sshow(x.neg != y.neg, lq);
  // A zero remainder has to leave before the step below, which would turn it into the whole
  // divisor: -6 % 3 would come out as 3.
  if (lr.empty()) {
    r = "0";
    return;
  }
  if (x.neg != y.neg) lr = limbmins<LIMBDECI>(y.m, lr);
  r = sshow(y.neg, lr);
}

// A random integer literal of n digits (n = 0 gives zero), negative when neg.
string lit(std::mt19937_64& g, size_t n, bool neg) {
  if (n == 0) return "0";
  string t(n, '0');
  for (char& c : t) c = char('0' + g() % 10);
  // The first digit is drawn again from 1 to 9, since a 0 there would read as a minus sign and
  // change both sign and length.
  t[0] = char('1' + g() % 9);
  return neg ? "0" + t : t;
}

// Operands from one digit to 200,000, every sign, zeros and the leaf K; sums
// against the signed text arithmetic on digit strings.
TEST(Ntgr, ProductsQuotientsAndSumsAgreeWithSchoolbookAtEverySize) {
  std::mt19937_64 g(21);
  size_t sizes[] = {0, 1, 9, 10, 18, 19, 20, 21, 100, 2700, 5000, 30000};
  for (size_t n : sizes)
    for (size_t m : sizes)
      for (int signs = 0; signs < 4; signs++) {
        // Bit 0 of signs makes a and c negative, bit 1 makes b negative. The dividend c has n + m
        // digits, so its quotient by b has about n, and the sizes of divisor and quotient vary
        // independently.
        string a = lit(g, n, signs & 1), b = lit(g, m, signs & 2), c = lit(g, n + m, signs & 1);
        SCOPED_TRACE(testing::Message() << n << " and " << m << " digits, signs " << signs);
        EXPECT_EQ(ntgrmult(hand(a), hand(b)).nodetext(), rmult(a, b));
        EXPECT_EQ(ntgrplus(hand(a), hand(b)).nodetext(), dgtsaddx(a, b));
        EXPECT_EQ(ntgrsubt(hand(a), hand(b)).nodetext(), dgtsaddx(a, dgtsnegt(b)));
        // With m = 0 the divisor is zero, which rdivi cannot take, so just the Z of the division
        // is checked.
        if (m == 0) {
          EXPECT_EQ(ntgrquot(hand(c), hand("K")).nodetext(), "Z");
          continue;
        }
        string q, r;
        rdivi(c, b, q, r);
        EXPECT_EQ(ntgrquot(hand(c), hand(b)).nodetext(), q);
        EXPECT_EQ(ntgrmodu(hand(c), hand(b)).nodetext(), r);
      }
  EXPECT_EQ(ntgrmult(hand("K"), hand(lit(g, 500, true))).nodetext(), "0");
  // The negative divisor under a positive dividend makes the remainder step of rdivi count at full
  // size too.
  string a = lit(g, 200000, true), b = lit(g, 200000, false), c = lit(g, 300000, false), q, r;
  EXPECT_EQ(ntgrmult(hand(a), hand(b)).nodetext(), rmult(a, b));
  rdivi(c, a, q, r);
  EXPECT_EQ(ntgrquot(hand(c), hand(a)).nodetext(), q);
  EXPECT_EQ(ntgrmodu(hand(c), hand(a)).nodetext(), r);
}

// Signed sums on limbs, the way ntgrplus took before it worked on digits.
string rsums(const string& a, const string& b) {
  signd x = sread(a), y = sread(b);
  if (x.neg == y.neg) return sshow(x.neg, limbplus<LIMBDECI>(x.m, y.m));
  // The smaller magnitude is taken from the larger, whose sign wins: 5 + -8 compares 5 with 8 and
  // gives -(8 - 5). Equal magnitudes fall through to the last line and leave an empty difference,
  // shown as 0.
  if (limbcomp(x.m, y.m) < 0) return sshow(y.neg, limbmins<LIMBDECI>(y.m, x.m));
  return sshow(x.neg, limbmins<LIMBDECI>(x.m, y.m));
}

// n digits that make long carries and borrows: runs of nines and zeros (kind
// 1), or the nines' complement of the digits of c with a few changed (kind 2,
// so that c + it carries far and c - it borrows far), or c with its low half
// changed (kind 3, a difference of many leading zeros).
string digs(std::mt19937_64& g, size_t n, int kind, const string& c) {
  string t(n, '0');
  char run = '9';
  for (size_t i = 0; i < n; i++) {
    // Lines up the last digits of both numbers. With n = 5 and three digits in c, i = 2 takes
    // c[0], and the two places before it get 5; a longer c loses its leading digits instead.
    char other = i + c.size() >= n ? c[i + c.size() - n] : '5';  // aligned at the ends
    if (kind == 1) {
      if (g() % 40 == 0) run = run == '9' ? '0' : '9';
      t[i] = run;
    } else if (kind == 2) {
      // A 3 in c becomes a 6, so the pair adds to 9 and passes on any carry from below. About one
      // digit in fifty is drawn at random, which starts or stops such a chain.
      t[i] = g() % 50 == 0 ? char('0' + g() % 10) : char('9' - other + '0');
    } else if (kind == 3 && 2 * i < n) {
      t[i] = other;
    } else {
      t[i] = char('0' + g() % 10);
    }
  }
  // A leading 0 would be read as the minus sign.
  if (t[0] == '0') t[0] = '1';
  return t;
}

TEST(Ntgr, SumsOnDigitsAgreeWithLimbs) {
  string nines(100, '9'), ten100 = "1" + string(100, '0'), ten64 = "1" + string(64, '0');
  struct Case {
    string a, b, sum;
  } cases[] = {
      {nines, "1", ten100},
      {"1", nines, ten100},
      {ten100, "01", nines},
      {"01", ten100, nines},
      {ten64, "0" + string(64, '9'), "1"},
      {"0" + string(64, '9'), ten64, "1"},
      {"0" + string(70, '9'), "01", "01" + string(70, '0')},
      {nines, "0" + nines, "0"},
      {"12345678901234567890123", "012345678901234567890124", "01"},
      {"12345678901234567890123", "012345678901234567890122", "1"},
      {string(33, '5'), string(33, '4'), string(33, '9')},
      {string(33, '5'), string(32, '4') + "5", "1" + string(33, '0')},
      {"100000", "099999", "1"},
      {"099999", "01", "0100000"},
      {"10000", "0", "10000"},
      {"K", "099999", "099999"},
  };
  // The rows carry or borrow through the whole number, cancel to zero or one, or leave just one
  // digit of difference, with either operand the longer or the negative one.
  for (const Case& c : cases) EXPECT_EQ(ntgrplus(hand(c.a), hand(c.b)).nodetext(), c.sum) << c.a << " + " << c.b;
  std::mt19937_64 g(33);
  size_t sizes[] = {0, 1, 4, 5, 7, 8, 9, 15, 16, 17, 20, 31, 32, 33, 63, 64, 65, 97, 1000, 4099};
  for (bool plain : {false, true}) {
    // convplain hands back the setting that was in force. It is put back after the loops so that
    // later tests do not run under the one chosen here.
    bool was = convplain(plain);
    for (size_t n : sizes)
      for (size_t m : sizes)
        for (int kind = 0; kind < 4; kind++)
          for (int signs = 0; signs < 4; signs++) {
            // b is built from a, so a must be drawn first. For kinds 2 and 3 a itself is random,
            // and for kind 1 both are runs; an empty string stands for zero until the next two
            // lines.
            string a = n ? digs(g, n, kind == 1, "") : "", b = m ? digs(g, m, kind, a) : "";
            a = dgtssign(!(signs & 1), a.empty() ? "0" : a);
            b = dgtssign(!(signs & 2), b.empty() ? "0" : b);
            SCOPED_TRACE(testing::Message() << a << " and " << b << (plain ? " plain" : ""));
            EXPECT_EQ(ntgrplus(hand(a), hand(b)).nodetext(), rsums(a, b));
            EXPECT_EQ(ntgrsubt(hand(a), hand(b)).nodetext(), rsums(a, dgtsnegt(b)));
          }
    convplain(was);
  }
  // near shares the upper half of big, so their difference drops about 500,000 leading digits,
  // while a million nines plus 1 carries through every place.
  string big = digs(g, 1000000, 0, ""), near = digs(g, 1000000, 3, big);
  EXPECT_EQ(ntgrplus(hand(string(1000000, '9')), hand("1")).nodetext(), "1" + string(1000000, '0'));
  EXPECT_EQ(ntgrsubt(hand(big), hand(near)).nodetext(), rsums(big, "0" + near));
  EXPECT_EQ(ntgrplus(hand(big), hand(near)).nodetext(), rsums(big, near));
}

// Both sides of the switches between the paths: products on limbs of 10^8
// up to 8000 digits together, quotients by the division of signed digits
// unless the divisor and the quotient both have 14,400 digits or more.
TEST(Ntgr, BothSidesOfEachSwitch) {
  std::mt19937_64 g(27);
  for (auto [n, m] : {std::pair(4000, 4000), std::pair(4000, 4001)}) {
    string a = lit(g, size_t(n), true), b = lit(g, size_t(m), false);
    EXPECT_EQ(ntgrmult(hand(a), hand(b)).nodetext(), rmult(a, b)) << n << " x " << m;
  }
  // A quotient has n - m or n - m + 1 digits. The first pair gives 14,399 or 14,400, depending on
  // the leading digits; the second gives at least 14,400 with a divisor just long enough; the
  // third has a divisor one digit short.
  for (auto [n, m] : {std::pair(28799, 14400), std::pair(28800, 14400), std::pair(28800, 14399)}) {
    string c = lit(g, size_t(n), false), b = lit(g, size_t(m), true), q, r;
    rdivi(c, b, q, r);
    EXPECT_EQ(ntgrquot(hand(c), hand(b)).nodetext(), q) << n << " / " << m;
    EXPECT_EQ(ntgrmodu(hand(c), hand(b)).nodetext(), r) << n << " / " << m;
  }
}

TEST(Ntgr, PowersAgreeWithRepeatedProducts) {
  std::mt19937_64 g(23);
  for (string base : {string("7"), string("02"), lit(g, 19, false), lit(g, 40, true)}) {
    string p = "1";
    for (int e = 0; e <= 700; e++) {
      if (e % 50 == 0 || e < 4) {
        EXPECT_EQ(ntgrpowr(hand(base), ntgrmake(e)).nodetext(), p) << base << "^" << e;
      }
      // Multiplying after the check keeps p equal to base^e at the top of each round, starting
      // from 1 for the exponent 0.
      p = rmult(p, base);
    }
  }
}

// Results of about a hundred thousand digits, checked by CPython's integers.
TEST(Ntgr, LargeResultsAgreeWithPython) {
  // The command fails both when python3 is absent and when its sys lacks this function, which the
  // script needs to read such long numbers.
  if (std::system("python3 -c 'import sys; sys.set_int_max_str_digits' 2>/dev/null") != 0)
    GTEST_SKIP() << "no python3 with set_int_max_str_digits";
  std::mt19937_64 g(25);
  // A folder of this run's own: test runs of several checkouts share /tmp.
  string dir = testing::TempDir() + "ntgrXXXXXX";
  // mkdtemp writes the name it chose over the X's, so dir names the new folder from here on. The
  // assertion ends the test before anything is written to a folder that was not made.
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  string path = dir + "/ntgr_python.txt";
  {
    // The block closes the stream at its end, so the whole file is on disk before Python opens it.
    std::ofstream out(path);
    auto line = [&](const char* op, const string& a, const string& b, const hand& c) {
      out << op << ' ' << a << ' ' << b << ' ' << c.nodetext() << '\n';
    };
    string a = lit(g, 80000, true), b = lit(g, 60000, false), c = lit(g, 130000, true);
    line("*", a, b, ntgrmult(hand(a), hand(b)));
    line("/", c, b, ntgrquot(hand(c), hand(b)));
    line("%", c, b, ntgrmodu(hand(c), hand(b)));
    line("/", c, a, ntgrquot(hand(c), hand(a)));
    line("%", c, a, ntgrmodu(hand(c), hand(a)));
    // A divisor of 9000 digits is below the 14,400 of the switch, so this pair takes the other
    // division path than the quotients above.
    string d = lit(g, 9000, false);
    line("/", c, d, ntgrquot(hand(c), hand(d)));
    line("%", b, d, ntgrmodu(hand(b), hand(d)));
    line("^", "7", "150000", ntgrpowr(hand("7"), hand("150000")));
    line("^", "0123456789", "20001", ntgrpowr(hand("0123456789"), hand("20001")));
  }
  // Literals: a leading 0 is the minus sign; / truncates, % takes the divisor's sign.
  string script =
      "import sys\n"
      "sys.set_int_max_str_digits(0)\n"
      "val = lambda t: -int(t[1:]) if len(t) > 1 and t[0] == '0' else int(t)\n"
      "def quot(a, b):\n"
      "    q = abs(a) // abs(b)\n"
      "    return q if (a < 0) == (b < 0) else -q\n"
      "ops = {'*': lambda a, b: a * b, '/': quot, '%': lambda a, b: a % b, '^': lambda a, b: a ** b}\n"
      "bad = 0\n"
      "for line in open(sys.argv[1]):\n"
      "    op, a, b, c = line.split()\n"
      "    if ops[op](val(a), val(b)) != val(c):\n"
      "        bad += 1\n"
      "        print('differs:', op, len(a), len(b))\n"
      "sys.exit(1 if bad else 0)\n";
  string spath = dir + "/ntgr_python.py";
  // The unnamed stream is closed at the end of this statement, before the next one runs the
  // script.
  std::ofstream(spath) << script;
  EXPECT_EQ(std::system(("python3 " + spath + " " + path).c_str()), 0);
  // The files go first because rmdir removes only an empty folder.
  std::remove(path.c_str());
  std::remove(spath.c_str());
  rmdir(dir.c_str());
}

// These operands fail ntgrsane itself, so the call aborts instead of answering Z. The second line
// shows that the right operand is checked as well.
TEST(NtgrDeath, OperandsThatAreNoIntegers) {
  EXPECT_DEATH(ntgrtext(hand("x")), "ntgrsane\\(p\\)");
  EXPECT_DEATH(ntgrplus(hand("1"), hand("00")), "ntgrsane\\(p\\)");
  EXPECT_DEATH(ntgrless(hand("I"), hand("1")), "ntgrsane\\(p\\)");
}

}  // namespace
