/*
 * Checks arithmetic on decimal digit strings stored lowest digit first, so "72" is 27. High zeros
 * carry no value but count towards the length of a result, so comparisons are on exact strings
 * unless dcmltext has normalised them. The helpers rmult, rdivi and rpowr rebuild the larger
 * operations from single-pass ones, which the table tests pin down first, and serve as the
 * reference for random and long operands.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "values/dcml.h"

namespace {

using std::string;

// The digit-by-digit definitions of the product, the long division and the
// power, built from the single-pass operations, to check the digit counts
// (high zeros included) of the limb-based implementation.
string rmult(string a, string b) {
  // The loop then runs over the shorter operand; if that one is empty, the product is empty
  // whatever the other holds.
  if (b.size() < a.size()) std::swap(a, b);
  string p;
  for (size_t i = 0; i < a.size(); i++) p = dcmladdx(p, dcmlshft(dcmlmuld(dcmldigt(int64_t(i), a), b), int64_t(i)));
  return p;
}
// Long division from the highest digit down. Putting a digit in front of rem multiplies it by ten
// and adds the digit. Since dcmlsubt keeps the length of its first operand, q and rem both end
// with as many digits as a: "71" by "5", 17 by 5, gives "30" and "20". The outputs are cleared
// first, so they must not be the same strings as a or b.
void rdivi(const string& a, const string& b, string& q, string& rem) {
  q.clear();
  rem.clear();
  for (int64_t i = int64_t(a.size()) - 1; i >= 0; i--) {
    rem = dcmlchar(i, a) + rem;
    int8_t d;
    dcmlqdig(d, rem, b);
    q = char('0' + d) + q;
    rem = dcmlsubt(rem, dcmlmuld(d, b));
  }
}
// Squares the power for half the exponent and multiplies by a once more if the exponent is odd: 6
// goes to 3, then to 1, where a itself is returned. The tests for zero and one ignore high zeros,
// which the halved exponent keeps, so the recursion ends.
string rpowr(const string& a, const string& b) {
  if (dcmlzero(b)) return "1";
  if (dcmlunit(b)) return a;
  string q, r;
  rdivi(b, "2", q, r);
  string p = rpowr(a, q);
  return dcmleven(b) ? rmult(p, p) : rmult(a, rmult(p, p));
}

TEST(Dcml, DigitsAndTests) {
  EXPECT_EQ(dcmlchar(1, "12"), '2');
  EXPECT_EQ(dcmlchar(2, "12"), '0');
  EXPECT_EQ(dcmlchar(-1, "12"), '0');  // compared as unsigned
  EXPECT_EQ(dcmldigt(0, "72"), 7);
  EXPECT_EQ(dcmldigt(5, "72"), 0);
  EXPECT_TRUE(dcmlzero(""));
  EXPECT_TRUE(dcmlzero("000"));
  EXPECT_FALSE(dcmlzero("001"));
  EXPECT_TRUE(dcmlunit("100"));
  EXPECT_FALSE(dcmlunit("01"));
  EXPECT_FALSE(dcmlunit(""));
  EXPECT_TRUE(dcmleven(""));
  EXPECT_TRUE(dcmleven("81"));
  EXPECT_FALSE(dcmleven("18"));
  EXPECT_FALSE(dcmllthn("1", "10"));
  EXPECT_TRUE(dcmllteq("1", "10"));
  EXPECT_TRUE(dcmllthn("99", "001"));
  EXPECT_FALSE(dcmllteq("001", "99"));
  EXPECT_TRUE(dcmllteq("", "0"));
}

// Sums and digit products grow only by a carry, and differences keep the length of the first
// operand: 100 - 1 is "990". Shifting away every digit leaves "0", not an empty string. INT64_MIN
// is a shift of its own kind, since its negation does not fit in int64_t.
TEST(Dcml, SinglePassDigitCounts) {
  struct Case {
    string got, want;
  } cases[] = {
      {dcmladdx("99", "1"), "001"},     {dcmladdx("", ""), ""},          {dcmladdx("50", "1"), "60"},
      {dcmladdx("5", "5"), "01"},       {dcmlsubt("001", "1"), "990"},   {dcmlsubt("5", "5"), "0"},
      {dcmlsubt("5", "000"), "5"},      {dcmlsubt("00", ""), "00"},      {dcmlmuld(0, "123"), "000"},
      {dcmlmuld(9, "9"), "18"},         {dcmlmuld(3, ""), ""},           {dcmlmuld(9, "99"), "198"},
      {dcmlshft("5", 2), "005"},        {dcmlshft("123", -1), "23"},     {dcmlshft("123", -3), "0"},
      {dcmlshft("123", INT64_MIN), "0"}, {dcmlshft("", 0), ""},          {dcmltext(""), "0"},
      {dcmltext("000"), "0"},           {dcmltext("0210"), "120"},       {dcmltext("7"), "7"},
  };
  for (auto& c : cases) EXPECT_EQ(c.got, c.want);
  EXPECT_DEATH(dcmlsubt("5", "6"), "Assertion failed: dcmllteq\\(r,q\\)");
  EXPECT_DEATH(dcmlsubt("9", "01"), "Assertion failed: dcmllteq\\(r,q\\)");
  EXPECT_DEATH(dcmlmuld(10, "1"), "Assertion failed: q<10");
  EXPECT_DEATH(dcmlmuld(-1, "1"), "Assertion failed: q>=0");
  hand h = dcmlnode("0210");
  EXPECT_TRUE(h.u());
  EXPECT_EQ(h.nodetext(), "120");
}

// A zero divisor does not abort: each quotient digit becomes 9 and the remainder is the dividend.
// An exponent of zero gives "1" even for base zero, and an exponent of one returns the base with
// its high zeros, as "70" shows.
TEST(Dcml, ProductsQuotientsAndPowers) {
  struct Case {
    string got, want;
  } cases[] = {
      {dcmlmult("", "25"), ""},       {dcmlmult("25", ""), ""},         {dcmlmult("5", "00"), "00"},
      {dcmlmult("2", "5"), "01"},     {dcmlmult("3", "3"), "9"},        {dcmlmult("99", "99"), "1089"},
      {dcmlmult("01", "001"), "0001"}, {dcmlquot("71", "5"), "30"},     {dcmlmodu("71", "5"), "20"},
      {dcmlquot("", "5"), ""},        {dcmlmodu("", "5"), ""},          {dcmlquot("71", "00"), "99"},
      {dcmlmodu("71", "0"), "71"},    {dcmlhalf("1"), "0"},             {dcmlhalf(""), ""},
      {dcmlhalf("0001"), "0050"},     {dcmlpowr("2", ""), "1"},         {dcmlpowr("", ""), "1"},
      {dcmlpowr("7", "1"), "7"},      {dcmlpowr("70", "100"), "70"},    {dcmlpowr("", "01"), ""},
      {dcmltext(dcmlpowr("2", "01")), "1024"},
  };
  for (auto& c : cases) EXPECT_EQ(c.got, c.want);
  int8_t d = -1;
  dcmlqdig(d, "05", "7");
  EXPECT_EQ(d, 7);
  dcmlqdig(d, "99", "");
  EXPECT_EQ(d, 9);
  dcmlqdig(d, "3", "4");
  EXPECT_EQ(d, 0);
}

// The form test looks at the first character, so "5x" passes. Setting a digit beyond the end fills
// the gap with zeros: "1" with digit 3 set to 7 becomes "1007".
TEST(Dcml, SaneAndSetDigit) {
  EXPECT_TRUE(dcmlsane(""));
  EXPECT_TRUE(dcmlsane("5x"));
  EXPECT_FALSE(dcmlsane("x5"));
  dcmlmust("0");
  EXPECT_DEATH(dcmlmust("-1"), "Assertion failed: dcmlsane\\(u\\)");
  string u = "1";
  dcmlsetd(3, '7', u);
  EXPECT_EQ(u, "1007");
  dcmlsetd(0, '4', u);
  EXPECT_EQ(u, "4007");
  EXPECT_DEATH(dcmlsetd(-1, '1', u), "Assertion failed: i>=0");
  EXPECT_DEATH(dcmlsetd(0, 'a', u), "Assertion failed: adgtsane\\(j\\)");
}

// Random digit strings with random high zeros, against the definitions.
TEST(Dcml, AgreesWithDigitByDigitDefinitions) {
  std::mt19937_64 g(5);
  auto pick = [&](int most) {
    string s(g() % (most + 1), '0');
    // Extra nines make long carries and borrows more frequent than uniform digits would.
    for (char& c : s) c = char('0' + (g() % 4 == 0 ? 9 : g() % 10));
    return s + string(g() % 3, '0');
  };
  for (int t = 0; t < 400; t++) {
    // Odd rounds use divisors of up to 27 digits, even rounds up to 5. A pick may be empty or all
    // zeros, so division by zero is compared too.
    string a = pick(40), b = pick(t % 2 ? 25 : 3);
    SCOPED_TRACE(a + " " + b);
    EXPECT_EQ(dcmlmult(a, b), rmult(a, b));
    string q, r;
    rdivi(a, b, q, r);
    EXPECT_EQ(dcmlquot(a, b), q);
    EXPECT_EQ(dcmlmodu(a, b), r);
    if (t % 20 == 0) {
      string e = pick(1);
      EXPECT_EQ(dcmlpowr(b, e), rpowr(b, e));
    }
  }
}

// Operands long enough for the transforms and Newton's division keep the
// digit counts of the digit-by-digit definitions, high zeros included.
TEST(Dcml, LongOperandsKeepTheirDigitCounts) {
  std::mt19937_64 g(6);
  auto digits = [&](size_t n, size_t zeros) {
    string s(n, '0');
    for (char& c : s) c = char('0' + g() % 10);
    // A nonzero top digit fixes the true length at n, so the high zeros are exactly those appended
    // afterwards.
    s.back() = '7';
    return s + string(zeros, '0');
  };
  string a = digits(2900, 2), b = digits(2700, 1), base = digits(60, 1);
  EXPECT_EQ(dcmlmult(a, b), rmult(a, b));
  EXPECT_EQ(dcmlpowr(base, "06"), rpowr(base, "06"));  // to the power 60
  // The added number has 2000 digits and b has 2700 significant ones, so it is smaller than b.
  // Dividing c by b must therefore give back a, with the added number as remainder.
  string c = dcmladdx(dcmlmult(a, b), digits(2000, 0));
  string q = dcmlquot(c, b), r = dcmlmodu(c, b);
  EXPECT_EQ(q.size(), c.size());
  EXPECT_EQ(r.size(), c.size());
  EXPECT_EQ(dcmltext(q), dcmltext(a));
  EXPECT_EQ(dcmltext(dcmladdx(dcmlmult(q, b), r)), dcmltext(c));
}

// Limbs of 10^8 are read and written sixteen digits at a time: every length
// up to 70 digits (every place in the sixteen-digit pieces), leading zeros
// read too, against the limbs of 10^9 of the same digits.
TEST(Dcml, LimbsOfTenToTheEight) {
  std::mt19937_64 g(8);
  for (size_t n = 0; n <= 70; n++)
    for (bool lead : {false, true}) {
      string d(n, '0');
      for (char& c : d) c = char('0' + g() % 10);
      if (n > 0) d[0] = lead ? '0' : char('1' + g() % 9);
      limbvect nine = dcmltake(d.data(), n), want(n / 8 + 2), w(n / 8 + 1);
      // limbtens fills the buffer and returns the number of limbs, to which resize then cuts it.
      // Trimming follows because leading zeros in d can leave high limbs of zero that the direct
      // reading does not produce.
      want.resize(limbtens<LIMBDECI, LIMBOCTS>(nine.data(), nine.size(), want.data()));
      limbtrim(want);
      w.resize(dcmlgrab(d.data(), n, w.data()));
      ASSERT_EQ(w, want) << d;
      // The question marks would remain visible at any place dcmlpour failed to write. Zero has a
      // span of no digits, so its text is empty.
      string text(size_t(dcmlspan(w.data(), w.size())), '?');
      dcmlpour(w.data(), w.size(), &text[0]);
      size_t k = d.find_first_not_of('0');
      EXPECT_EQ(text, k == string::npos ? "" : d.substr(k)) << d;
    }
}

TEST(Dcml, LargePower) {
  string p = dcmltext(dcmlpowr("2", "0001"));  // 2^1000
  EXPECT_EQ(p.size(), 302u);
  EXPECT_EQ(p.substr(0, 10), "1071508607");
  EXPECT_EQ(p.substr(292), "5668069376");
}

}  // namespace
