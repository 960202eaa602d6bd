// The letter and digit codes: blow, ctrl, cuts, quiz, grss and core.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <set>
#include <string>

#include "bytes/blow.h"
#include "bytes/core.h"
#include "bytes/ctrl.h"
#include "bytes/cuts.h"
#include "bytes/grss.h"
#include "bytes/quiz.h"

namespace {

TEST(Blow, PositionsOfTheNameAlphabet) {
  EXPECT_EQ(blowchar(0), '_');
  EXPECT_EQ(blowchar(19), 'u');
  EXPECT_EQ(blowchar(26), 'y');
  EXPECT_TRUE(blowsane(26));
  EXPECT_FALSE(blowsane(27));
  EXPECT_FALSE(blowsane(255));
  // The bare call is itself the check: blowmust returns for a position in range and aborts
  // otherwise.
  blowmust(0);
  EXPECT_DEATH(blowmust(27), "Assertion failed: blowsane\\(u\\), ");
  EXPECT_DEATH(blowchar(27), "Assertion failed: u<27, ");
}

TEST(Ctrl, ControlBytesOfLetters) {
  // These codes are the low five bits of the character: 'a' is 0x61, giving 1, and '_' is 0x5F,
  // giving 31.
  struct { char letter; int code; } rows[] = {{' ', 0}, {'a', 1}, {'m', 13}, {'z', 26}, {'_', 31}};
  for (auto r : rows) {
    EXPECT_EQ(ctrlcode(r.letter), r.code) << r.letter;
    EXPECT_EQ(ctrlstrg(r.letter), std::string(1, char(r.code))) << r.letter;
  }
  int letters = 0;
  for (int b = 0; b < 256; b++) letters += ctrlsane(char(b));
  // The letters a to z, the blank and '_' make 28; 'A' is refused although its low five bits equal
  // those of 'a'.
  EXPECT_EQ(letters, 28);
  EXPECT_FALSE(ctrlsane('A'));
  EXPECT_FALSE(ctrlsane('\0'));
  EXPECT_DEATH(ctrlmust('A'), "Assertion failed: ctrlsane\\(u\\), ");
  EXPECT_DEATH(ctrlcode('@'), "Assertion failed: ctrlsane\\(u\\), ");
  EXPECT_DEATH(ctrlstrg('1'), "Assertion failed: ctrlsane\\(u\\), ");
}

TEST(Ctrl, TextsAndTheEscapeNotation) {
  EXPECT_EQ(ctrlcstr("ab\0c"), "ab");
  EXPECT_EQ(ctrlcstr(""), "");
  EXPECT_EQ(uint8_t(ctrlnopq(1, 'A')), 0xC1);
  EXPECT_EQ(ctrlnopq(2, 'j'), '\0');
  EXPECT_EQ(ctrlnopq(3, 'j'), 'j');
}

TEST(Cuts, NewlineAndTheBytesFromBlankTo7F) {
  for (int b : {int('\n'), int(' '), int('~'), 0x7F}) EXPECT_TRUE(cutssane(uint8_t(b))) << b;
  for (int b : {int('\t'), 0x1F, 0x80, 0xFF, 0}) EXPECT_FALSE(cutssane(uint8_t(b))) << b;
  cutsmust('x');
  EXPECT_DEATH(cutsmust(0x80), "Assertion failed: cutssane\\(u\\), ");
}

TEST(Cuts, AddressesAsTheCLibraryWritesThem) {
  EXPECT_EQ(cutsaddr(nullptr), "(nil)");
  EXPECT_EQ(cutsaddr(reinterpret_cast<const void*>(uintptr_t(0xdeadbeef))), "0xdeadbeef");
  EXPECT_EQ(cutsaddr(reinterpret_cast<const void*>(~uintptr_t(0))), "0xffffffffffffffff");
}

TEST(Quiz, DigitValues) {
  // Letters follow the name alphabet after the ten digits, so R is 27 and U, not S, is 28. A
  // capital and its small letter share a value.
  struct { char c; int64_t value; } rows[] = {
      {'0', 0},  {'9', 9},  {'A', 10}, {'a', 10}, {'R', 27}, {'r', 27}, {'U', 28},
      {'Y', 35}, {'y', 35}, {'~', 36}, {'=', 51}, {'\\', 52}, {'"', 56}, {'}', 63}};
  for (auto r : rows) EXPECT_EQ(quizvalu(uint8_t(r.c)), r.value) << r.c;
  for (int b : {int(','), int('_'), int('['), int(']'), int(' '), 0x7F, 0x80, 0})
    EXPECT_FALSE(quizsane(uint8_t(b))) << b;
  EXPECT_DEATH(quizvalu(','), "Assertion failed: quizsane\\(u\\), ");
  EXPECT_DEATH(quizmust('_'), "Assertion failed: quizsane\\(u\\), ");
}

// 90 quiz characters: the 64 digits each once, a to z as their capitals.
TEST(Quiz, EveryValueHasOneDigit) {
  std::set<int64_t> values;
  int count = 0;
  for (int b = 0; b < 256; b++) {
    if (!quizsane(uint8_t(b))) continue;
    count++;
    if (b >= 'a' && b <= 'z')
      EXPECT_EQ(quizvalu(uint8_t(b)), quizvalu(uint8_t(b - 'a' + 'A'))) << b;
    else
      EXPECT_TRUE(values.insert(quizvalu(uint8_t(b))).second) << b;
  }
  EXPECT_EQ(count, 90);
  EXPECT_EQ(values.size(), 64u);
  EXPECT_EQ(*values.rbegin(), 63);
}

TEST(Grss, SeparatorRules) {
  EXPECT_EQ(grssrule(' '), 0);
  EXPECT_EQ(grssrule('.'), 0);
  EXPECT_EQ(grssrule(','), 1);
  EXPECT_EQ(grssrule(':'), 2);
  EXPECT_EQ(grssrule(';'), 3);
  // The fatal report goes to standard output, so dup2 points that at standard error, where the
  // death test looks. This happens in the child process and leaves the output of the test program
  // alone.
  EXPECT_DEATH((dup2(2, 1), grssrule('-')), "QUOBFAIL: grssrule\n");
}

TEST(Core, LeadingUnderscoresStripped) {
  EXPECT_EQ(corestrp("__ab"), "ab");
  EXPECT_EQ(corestrp("a_b"), "a_b");
  EXPECT_EQ(corestrp("x"), "x");
  // The assertion is on what remains after stripping, so a name made only of underscores fails
  // just as an empty one does.
  EXPECT_DEATH(corestrp("___"), "Assertion failed: cstrsize\\(v\\), ");
  EXPECT_DEATH(corestrp(""), "Assertion failed: cstrsize\\(v\\), ");
}

// A strn read back as a machine number.
uint64_t number(const std::string& s) {
  // Takes the lowest byte first: 0x01 0x02 gives 2 * 256 + 1 = 513. An empty string gives 0, and
  // beyond eight bytes the highest ones would be shifted out.
  uint64_t v = 0;
  for (size_t i = s.size(); i-- > 0;) v = v * 256 + uint8_t(s[i]);
  return v;
}

TEST(Core, NameNumbers) {
  // The rows fit one rule: a name without a leading '_' is twice its base 27 value, with '_' as
  // digit 0, and each leading '_' turns n into 2n + 1. So ba is 2 * (2 * 27 + 1) = 110 and _a is 2
  // * 2 + 1 = 5.
  struct { const char* name; uint64_t number; } rows[] = {
      {"", 0}, {"_", 1}, {"__", 3}, {"a", 2}, {"_a", 5}, {"a_", 54}, {"ba", 110}, {"y", 52}};
  for (auto r : rows) EXPECT_EQ(number(corenumb(r.name)), r.number) << r.name;
  // Every name of up to three characters of "_ay" has a number of its own.
  std::set<uint64_t> seen;
  std::set<std::string> all = {""};
  // Each pass walks a copy of the set; walking the set itself would meet the longer names just
  // added and never end. Its size grows from 1 to 4, 13 and 40.
  for (int len = 0; len < 3; len++)
    for (const std::string& n : std::set<std::string>(all))
      for (char c : std::string("_ay")) all.insert(n + c);
  for (const std::string& n : all) EXPECT_TRUE(seen.insert(number(corenumb(n))).second) << n;
  EXPECT_EQ(seen.size(), 40u);
  EXPECT_DEATH((dup2(2, 1), corenumb("aB")), "QUOBFAIL: alowfill\n");
}

}  // namespace
