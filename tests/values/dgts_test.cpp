#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <string>
#include <vector>

#include "values/bits.h"
#include "values/dgts.h"
#include "bytes/strn.h"

namespace {

using std::string;

// The bit-by-bit definition of the code, on the natural bit arrays: v by
// ten-and-add over the digits, then N = 2v and k times N = 2N + 1.
string slowcode(const string& t) {
  size_t k = 0;
  while (k < t.size() && t[k] == '0') k++;
  string v;
  for (size_t i = k; i < t.size(); i++) v = strnaddn(strnmuln(v, 10), t[i] - '0');
  string n = strnmuln(v, 2);
  for (size_t i = 0; i < k; i++) n = strnaddn(strnmuln(n, 2), 1);
  return strnbits(n);
}

// The elements of a literal taken as a list, walked with first and rest.
string walk(string u) {
  string list;
  while (u != "0") {
    list += dgtsfrst(u) ? 'K' : 'H';
    u = dgtsrest(u);
  }
  return list;
}

TEST(Dgts, CodesAndListsOfTheTable) {
  struct Case {
    string lit, list, code;
  } cases[] = {
      {"0", "", "\x01"},          {"00", "K", "\x03"},   {"000", "KK", "\x07"},
      {"1", "H", "\x02"},         {"2", "HH", "\x04"},   {"3", "HK", "\x06"},
      {"5", "HKH", "\x0A"},       {"01", "KH", "\x05"},  {"05", "KHKH", "\x15"},
      {"0001", "KKKH", "\x17"},   {"255", "HKKKKKKK", "\xFE\x01"},
      {"256", "HHHHHHHHH", string("\x00\x02", 2)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decibits(c.lit), c.code) << c.lit;
    EXPECT_EQ(bitsdeci(c.code), c.lit) << c.lit;
    EXPECT_EQ(walk(c.lit), c.list) << c.lit;
  }
  EXPECT_EQ(bitsdeci(""), "");
  EXPECT_EQ(bitsdeci(string(1, '\0')), "");
  EXPECT_EQ(bitsdeci(string("\x15\x00", 2)), "05");
  EXPECT_EQ(bitsdecb("\x0A"), "5");
  EXPECT_EQ(dgtsdeco("\x0A"), "5");
  EXPECT_EQ(bitsdecc("\x0A"), "5");
  EXPECT_EQ(dgtscode("K"), "\x01");
  EXPECT_EQ(dgtscode("Kx"), "\x01");
  EXPECT_EQ(dgtscode("05"), "\x15");
}

TEST(Dgts, WordConversionsAgreeWithTheBitDefinition) {
  string long1 = "1234567890123456789012";
  string long2 = "000" + string(60, '9');
  string long3 = "0" + string(1, '1') + string(40, '0') + "7";
  for (const string& t : {long1, long2, long3, string("4294967295"), string("4294967296"), string("01000000000")}) {
    EXPECT_EQ(decibits(t), slowcode(t)) << t;
    EXPECT_EQ(bitsdeci(decibits(t)), t) << t;
  }
  // A code with trailing NUL bytes reads the same.
  EXPECT_EQ(bitsdeci(decibits(long1) + string(3, '\0')), long1);
}

// Codes of literals too long for Horner's rule alone: 2^100000 (by the
// decimal power) has the code 2^100001, and a long dyadic literal comes back.
TEST(Dgts, LongLiteralsConvertBothWays) {
  string t = dgtspowr("2", "100000"), n(100001 / 8 + 1, '\0');
  n.back() = char(1 << (100001 % 8));
  EXPECT_EQ(decibits(t), n);
  EXPECT_EQ(bitsdeci(n), t);
  string d = "00" + t.substr(0, 20000) + "1" + t.substr(20000);
  EXPECT_EQ(bitsdeci(decibits(d)), d);
}

TEST(Dgts, TextsWithoutACode) {
  EXPECT_EQ(decibits(""), "");
  EXPECT_EQ(decibits("5x"), "");
  EXPECT_EQ(decibits("0x"), "");
  EXPECT_EQ(dgtscode("H"), "");
  EXPECT_EQ(dgtsrest("5x"), "Z");
  EXPECT_EQ(dgtsrest("0x"), "Z");
  EXPECT_FALSE(dgtsfrst("5x"));
  EXPECT_TRUE(dgtsfrst("0x"));
}

TEST(Dgts, RestOnTheDecimalText) {
  struct Case {
    string u, rest;
  } cases[] = {{"00", "0"},     {"1", "0"},     {"5", "01"}, {"05", "5"}, {"000", "00"},
               {"0001", "001"}, {"2", "1"},     {"10", "5"}, {"3", "00"}, {"7", "000"}};
  for (const Case& c : cases) EXPECT_EQ(dgtsrest(c.u), c.rest) << c.u;
  EXPECT_TRUE(dgtsfrst("00"));
  EXPECT_TRUE(dgtsfrst("05"));
  EXPECT_FALSE(dgtsfrst("1"));
  EXPECT_FALSE(dgtsfrst("2"));
  // Against halving the code, also where the rest begins with long runs of
  // ones: 2^300 - 1 has 300 of them, taken off 29 at a time.
  string p300m1 = dgtsaddx(dgtspowr("2", "300"), "01");
  string p300 = dgtspowr("2", "300");
  for (const string& u : {p300m1, p300, string("1023"), string("536870911"), string("1073741823"),
                          string("98765432109876543210987"), "0" + p300m1})
    EXPECT_EQ(dgtsrest(u), bitsdeci(strnhalf(dgtscode(u)))) << u;
  EXPECT_EQ(dgtsrest(p300m1).size(), 300u);
}

TEST(Dgts, WalkingALongLiteralDownToZero) {
  string u = "9";
  for (int i = 0; i < 999; i++) u += char('0' + (i * 7 + 3) % 10);
  string code = decibits(u), list;
  for (int64_t i = 0; i < bitssize(code); i++) list += bitsgetb(i, code) ? 'K' : 'H';
  EXPECT_EQ(walk(u), list);
}

TEST(Dgts, IntegerLiteralTestAndSigns) {
  for (const char* t : {"0", "7", "123", "0123"}) EXPECT_TRUE(dgtssane(t)) << t;
  for (const char* t : {"", "00", "000", "0012"}) EXPECT_FALSE(dgtssane(t)) << t;
  EXPECT_TRUE(dgtsposi("0"));
  EXPECT_TRUE(dgtsposi("5"));
  EXPECT_FALSE(dgtsposi("05"));
  EXPECT_EQ(dgtsnegt("0"), "0");
  EXPECT_EQ(dgtsnegt("5"), "05");
  EXPECT_EQ(dgtsnegt("05"), "5");
  EXPECT_EQ(dgtssign(false, "0"), "0");
  EXPECT_EQ(dgtssign(false, "12"), "012");
  EXPECT_EQ(dgtssign(true, "12"), "12");
  EXPECT_EQ(dgtsdcml("0120"), "021");
  EXPECT_EQ(dgtsdcml("0"), "");
  EXPECT_EQ(dgtsnode("05").nodetext(), "05");
}

// The digit test reads sixteen bytes at a time, and long texts 64 at a time
// in lanes first: a byte next to the digits or with its top bit set, at
// every place of texts up to 40 bytes and of some about 128.
TEST(Dgts, DigitTestAtEveryPlace) {
  EXPECT_FALSE(dgtsseen("", 0));
  std::vector<size_t> sizes = {127, 128, 129, 200};
  for (size_t n = 1; n <= 40; n++) sizes.push_back(n);
  for (size_t n : sizes) {
    string t;
    for (size_t i = 0; i < n; i++) t += char('0' + i % 10);
    EXPECT_TRUE(dgtsseen(t.data(), n)) << t;
    for (size_t at = 0; at < n; at++)
      for (char bad : {'/', ':', '\0', ' ', char(0x80), char(0xB0), char(0xFF)}) {
        string u = t;
        u[at] = bad;
        EXPECT_FALSE(dgtsseen(u.data(), n)) << n << " " << at << " " << int(bad);
      }
  }
}

TEST(Dgts, SignedTextArithmetic) {
  struct Case {
    string a, b, sum;
  } cases[] = {{"5", "05", "0"},  {"3", "05", "02"}, {"05", "3", "02"}, {"02", "02", "04"},
               {"0", "07", "07"}, {"99", "1", "100"}, {"01", "1", "0"}};
  for (const Case& c : cases) EXPECT_EQ(dgtsaddx(c.a, c.b), c.sum) << c.a << " + " << c.b;
  EXPECT_EQ(dgtshalf("01"), "0");
  EXPECT_EQ(dgtshalf("03"), "01");
  EXPECT_EQ(dgtshalf("7"), "3");
  EXPECT_EQ(dgtshalf("0"), "0");
  EXPECT_EQ(dgtspowr("02", "010"), "1024");
  string m = dgtsdmax();
  EXPECT_EQ(m.size(), 309u);
  EXPECT_EQ(std::strtod(m.c_str(), nullptr), DBL_MAX);
}

TEST(DgtsDeath, BrokenPreconditions) {
  EXPECT_DEATH(dgtsrest("0"), "u!=\"0\"");
  EXPECT_DEATH(dgtsfrst(""), "u!=\"\"");
  EXPECT_DEATH(dgtsmust("00"), "dgtssane\\(p\\)");
  EXPECT_DEATH(dgtsaddx("005", "1"), "dgtssane\\(p\\)");
  EXPECT_DEATH(dgtssign(true, ""), "r!=\"\"");
  EXPECT_DEATH(dgtssign(true, "05"), "r\\[0\\]!='0'");
}

}  // namespace
