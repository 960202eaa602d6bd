/*
 * Calls the arithmetic builtins by name and compares their answers with wanted ones. The tables go
 * through arthrun, which reads both operands with vals and prints the result with valsshow, so a
 * row fixes the spelling of an answer as well as its value. A leading 0 marks a negative integer,
 * so "07" is -7, and "Z" is the answer where an operation has no result. One test instead draws
 * random operands and holds the builtins against the exact integer functions.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "vals.h"

namespace {

class Arth : public SelfOath {};

struct arthcase {
  const char* name;
  const char* x;
  const char* y;
  std::string want;
};

// A failed row does not end the run; the message names the builtin and both operands, since the
// rows share one line of code.
void arthrun(const std::vector<arthcase>& cases) {
  for (const auto& c : cases)
    EXPECT_EQ(valsshow(valscall(c.name, vals(c.x), vals(c.y))), c.want) << c.name << " " << c.x << " " << c.y;
}

// An operand that reads as no number makes the answer "Z" on either side, even when the other one
// is a text.
TEST_F(Arth, IronAndIrregularNumbersAnswerZ) {
  arthrun({
      {"plus", "Z", "1", "Z"},
      {"plus", "1", "Z", "Z"},
      {"plus", "(K I)", "1", "Z"},
      {"mult", "H", "1", "Z"},
      {"plus", "(J H H)", "1", "Z"},     // a tail that is no literal
      {"plus", "1", "(J K K)", "Z"},     // a list whose code is a dyadic literal
      {"plus", "(J H (J I K))", "1", "Z"},  // a later cell that is no cell
      {"dash", "p:abc", "(J H H)", "Z"},
      {"plus", "12a", "1", "Z"},
  });
}

// Quotient and remainder round differently: -7 over 2 is cut towards zero to -3, while cent takes
// the sign of the divisor, so -7 gives 1 with 2, and 7 gives -1 with -2. A negative exponent gives
// 0, even for base 1.
TEST_F(Arth, Integers) {
  arthrun({
      {"plus", "99999999999999999999", "1", "100000000000000000000"},
      {"dash", "1", "100000000000000000000", "099999999999999999999"},
      {"mult", "0123456789", "987654321", "0121932631112635269"},
      {"plus", "K", "5", "5"},
      {"plus", "(J H K)", "(J K (J H K))", "0"},  // 1 + -1, both as lists
      {"over", "07", "2", "03"},
      {"cent", "7", "02", "01"},
      {"cent", "07", "2", "1"},
      {"cent", "6", "03", "0"},
      {"cent", "06", "03", "0"},
      {"over", "5", "0", "Z"},
      {"cent", "5", "K", "Z"},
      {"powa", "2", "01", "0"},
      {"powa", "1", "01", "0"},
      {"powa", "02", "3", "08"},
      {"powa", "02", "2", "4"},
      {"powa", "0", "0", "1"},
      {"powa", "2", "64", "18446744073709551616"},
  });
}

// Words and their bounds: the small-integer paths answer where the result
// fits a word, the exact code where it does not.
TEST_F(Arth, IntegersAtTheBoundsOfAWord) {
  // The bounds are 2^63 - 1 and -2^63. Negating the lower one leaves the word, which is why it is
  // multiplied and divided by -1. 3037000499 is the largest number whose square still fits, and
  // 9999999999999999999 has as many digits as the upper bound yet is beyond it.
  const char* max = "9223372036854775807";
  const char* min = "09223372036854775808";
  arthrun({
      {"plus", max, "1", "9223372036854775808"},
      {"plus", min, "01", "09223372036854775809"},
      {"plus", max, min, "01"},
      {"dash", min, "1", "09223372036854775809"},
      {"dash", "0", min, "9223372036854775808"},
      {"dash", max, max, "0"},
      {"mult", "3037000499", "3037000499", "9223372030926249001"},
      {"mult", "3037000500", "3037000500", "9223372037000250000"},
      {"mult", min, "01", "9223372036854775808"},
      {"mult", min, "1", min},
      {"mult", "K", min, "0"},
      {"over", min, "01", "9223372036854775808"},
      {"over", min, "1", min},
      {"over", "07", "K", "Z"},
      {"cent", min, "01", "0"},
      {"cent", min, "3", "1"},
      {"cent", max, min, "01"},
      {"cent", "5", "0", "Z"},
      {"plus", "K", "K", "0"},
      {"dash", "05", "05", "0"},
      {"plus", "9999999999999999999", "1", "10000000000000000000"},
  });
}

// Every answer of a small-integer path is the exact code's, header and text.
TEST_F(Arth, SmallIntegersGiveTheExactAnswers) {
  // The fixed seed keeps the operands the same from run to run, so a failure can be repeated.
  std::mt19937_64 rng(20);
  using exact = hand (*)(const hand&, const hand&);
  // The functions on the right are called directly and serve as the reference for the builtin
  // named beside them.
  const std::pair<const char*, exact> ops[] = {{"plus", ntgrplus}, {"dash", ntgrsubt}, {"mult", ntgrmult},
                                                {"over", ntgrquot}, {"cent", ntgrmodu}};
  for (int i = 0; i < 20000; ++i) {
    // Two declarators are evaluated in order, so x is drawn before y; as arguments of one call
    // their order would be open.
    hand x = valsword(rng), y = valsword(rng);
    for (const auto& op : ops)
      ASSERT_EQ(valsbyte(valscall(op.first, x, y)), valsbyte(op.second(x, y)))
          << op.first << " " << x.nodetext() << " " << y.nodetext();
  }
}

// The rows fix the values: "0000" is 1, "0001" is 0.5, "0002" is 2, "001" is -1 and "00" is not a
// number. Two dyadic numbers can only be added and subtracted; the other operations answer "Z"
// unless an integer or a real takes part.
TEST_F(Arth, DyadicNumbersAddExactlyAndMeetOthersAsReals) {
  arthrun({
      {"plus", "0000", "0000", "0002"},
      {"plus", "0001", "0001", "0000"},
      {"dash", "0000", "001", "0002"},
      {"plus", "00", "0000", "00"},
      {"plus", "(J K (J K (J K K)))", "0000", "0002"},  // 1.0 as a list
      {"mult", "0000", "0000", "Z"},
      {"over", "0000", "0000", "Z"},
      {"cent", "0000", "0000", "Z"},
      {"powa", "0000", "0000", "Z"},
      {"plus", "1", "0001", "r1.5"},
      {"mult", "0001", "r3", "r1.5"},
      {"dash", "0001", "1", "r-0.5"},
      {"plus", "00", "1", "rnan"},
      {"plus", "(J K (J K H))", "0000", "Z"},
      {"plus", "0000", "(J K (J K (J I K)))", "Z"},
      {"mult", "p:ab", "0000", "Z"},
  });
}

// Division by zero gives an infinity once a real is involved, where two integers answer "Z".
// 99999999999999999999 has no exact double and comes out as 1e+20.
TEST_F(Arth, RealsAndMixedKindsMeetAsReals) {
  arthrun({
      {"plus", "1", "r2.5", "r3.5"},
      {"plus", "r2.5", "1", "r3.5"},
      {"dash", "r1", "r2.5", "r-1.5"},
      {"mult", "r1.5", "02", "r-3"},
      {"over", "r5", "r0", "rinf"},
      {"over", "r-5", "0", "r-inf"},
      {"cent", "r-7", "r2", "r-1"},  // fmod keeps the sign of x
      {"cent", "r7.5", "2", "r1.5"},
      {"powa", "r2", "r0.5", "r1.4142135623730951"},
      {"powa", "4", "r0.5", "r2"},
      {"plus", "99999999999999999999", "r0", "r1e+20"},
  });
}

// Counts of a zits go by the bytes of its element text, "[p]" counting 3.
TEST_F(Arth, ZitsJoinCutAppendAndRepeat) {
  // For dash the sign of the count picks the end: 1 drops a byte from the front and -1 one from
  // the back. "a[p]b" has 1 + 3 + 1 = 5 bytes, so 5 empties it and 6 is too many.
  arthrun({
      {"plus", "[ab]", "[cd]", "[abcd]"},
      {"plus", "[]", "[]", "[]"},
      {"plus", "([a] [b])", "[c]", "[a[b]c]"},
      {"dash", "[a[p]b]", "1", "[[p]b]"},
      {"dash", "[a[p]b]", "01", "[a[p]]"},
      {"dash", "[a[p]b]", "5", "[]"},
      {"dash", "[a[p]b]", "6", "Z"},
      {"mult", "[a[p]]", "2", "[a[p]a[p]]"},
      {"mult", "[ab]", "0", "[]"},
      {"mult", "[ab]", "[c]", "Z"},
      {"plus", "[ab]", "p:cd", "Z"},
      {"dash", "p:ab", "[a]", "Z"},
      {"over", "[ab]", "1", "Z"},
      {"plus", "[ab]", "1", "Z"},
  });
  // Between two zits dash appends y as one last element, where plus would join their contents. The
  // answer is an application, which has to hold before its two sides are looked at.
  hand x("[ab]"), y("[c]");
  hand r = valscall("dash", x, y);
  ASSERT_TRUE(r.p());
  EXPECT_EQ(r.q(), x);
  EXPECT_EQ(r.r(), y);
}

// The text must be the left operand of mult and the count must not be negative. The count
// 18446744073709551618 is 2^64 + 2, so it cuts two bytes.
TEST_F(Arth, PostsJoinCutAndRepeat) {
  arthrun({
      {"plus", "p:", "p:", "p:"},
      {"plus", "p:ab", "p:cd", "p:abcd"},
      {"plus", "r2.5", "p:", "Z"},
      {"plus", "p:a", "1", "Z"},
      {"dash", "p:ab", "p:a", "Z"},
      {"over", "p:ab", "1", "Z"},
      {"dash", "p:abcde", "5", "p:"},
      {"dash", "p:abcde", "05", "p:"},
      {"dash", "p:abcde", "6", "Z"},
      {"dash", "p:abcde", "06", "Z"},
      {"dash", "p:abcde", "0", "p:abcde"},
      {"dash", "p:abcde", "K", "p:abcde"},
      {"dash", "p:abcde", "2", "p:cde"},
      {"dash", "p:abcde", "02", "p:abc"},
      {"dash", "p:abcde", "09223372036854775808", "Z"},  // |n| is 2^63
      {"dash", "p:abcde", "18446744073709551618", "p:cde"},  // the count wraps modulo 2^64
      {"dash", "p:abcde", "r1", "Z"},
      {"mult", "p:ab", "0", "p:"},
      {"mult", "p:ab", "1", "p:ab"},
      {"mult", "p:ab", "3", "p:ababab"},
      {"mult", "p:ab", "6", "p:abababababab"},
      {"mult", "p:", "1000000", "p:"},
      {"mult", "p:ab", "01", "Z"},
      {"mult", "3", "p:ab", "Z"},
      {"mult", "p:ab", "r2", "Z"},
  });
  EXPECT_EQ(valsshow(valscall("mult", vals("p:xy"), vals("77"))), "p:" + [] {
    std::string r;
    for (int i = 0; i < 77; ++i) r += "xy";
    return r;
  }());
  // The length is given because a string built from the literal alone would end at the zero byte.
  std::string nul("a\0b", 3);
  EXPECT_EQ(crcltext(valscall("plus", crclmake(nul), crclmake(nul))), nul + nul);
}

// A repetition whose text could not be held answers "Z" at once, without
// building any of it; an empty text repeats any number of times.
TEST_F(Arth, RepetitionsTooLargeToHoldAnswerZ) {
  // The count is reduced modulo 2^64 before the size is judged: 2^70 + 2 becomes 2 and gives
  // "p:abab", while 10^15 copies of two bytes stay too many.
  arthrun({
      {"mult", "p:ab", "1000000000000000", "Z"},
      {"mult", "[ab]", "4611686018427387904", "Z"},      // 2^62
      {"mult", "p:abc", "9223372036854775807", "Z"},     // the byte count passes 2^64
      {"mult", "[a[p]]", "1180591620717411303424", "[]"},  // 2^70 wraps to 0
      {"mult", "p:ab", "1180591620717411303426", "p:abab"},
      {"mult", "[]", "9223372036854775807", "[]"},
  });
}

// So does an integer power with more digits than memory holds; 0, 1 and -1
// take exponents of any size.
TEST_F(Arth, PowersTooLargeToHoldAnswerZ) {
  // Unlike a repetition count, an exponent is not reduced: 2^70 + 1 would become 1 and the power
  // of -2 would answer "02" instead of "Z". For base -1 it is odd, hence "01". The last row shows
  // that a result beyond a word is still given exactly.
  arthrun({
      {"powa", "2", "1099511627776", "Z"},             // 2^40
      {"powa", "02", "1180591620717411303425", "Z"},   // 2^70 + 1
      {"powa", "99999999999999999999", "1000000000000000000", "Z"},
      {"powa", "1", "1180591620717411303424", "1"},
      {"powa", "0", "1180591620717411303424", "0"},
      {"powa", "01", "1180591620717411303425", "01"},
      {"powa", "(J H (J K K))", "1180591620717411303424", "Z"},  // 6 as a list
      {"powa", "10", "30", "1000000000000000000000000000000"},
  });
}

}  // namespace
