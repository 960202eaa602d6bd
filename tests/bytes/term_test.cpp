/*
 * Checks a bit-parallel matcher that reads text one byte at a time and carries its progress in a
 * 64-bit state. Bit k of the state means that the first k pattern bytes match the text ending
 * here, and bit 0, the empty prefix, stays set. Patterns are compared either byte for byte or with
 * each byte naming a class of characters. Bit 63 is the last one available, which limits patterns
 * to 63 bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bytes/term.h"

namespace {

// The positions (1 for the first byte) after which an occurrence of t ends.
std::vector<int> hits(const std::string& t, const std::string& text, bool classes) {
  std::vector<int> out;
  // The state starts with just the empty prefix matched; the step functions reject a state without
  // bit 0.
  uint64_t state = 1;
  for (size_t i = 0; i < text.size(); i++) {
    state = classes ? termclas(t, state, text[i]) : termstep(t, state, text[i]);
    if (termhits(t, state)) out.push_back(int(i + 1));
  }
  return out;
}

using ends = std::vector<int>;

TEST(Term, ExactOccurrencesOverlap) {
  EXPECT_EQ(hits("aa", "aaa", false), (ends{2, 3}));
  EXPECT_EQ(hits("ab", "abcab", false), (ends{2, 5}));
  EXPECT_EQ(hits("aba", "ababa", false), (ends{3, 5}));
  // The full match of an empty pattern is bit 0 itself, so it hits after each byte.
  EXPECT_EQ(hits("", "xyz", false), (ends{1, 2, 3}));
  EXPECT_EQ(hits("b", "aaa", false), ends{});
  std::string long63(63, 'x'), text(70, 'x');
  // The occurrences end at positions 63 to 70, which makes eight.
  EXPECT_EQ(hits(long63, text, false).size(), 8u);
  EXPECT_EQ(termshif(0), 1u);
  EXPECT_EQ(termshif(~uint64_t(0)), ~uint64_t(0));
}

TEST(Term, MasksSetOneBitPerMatchingPatternByte) {
  EXPECT_EQ(termmask("", 'a'), 1u);
  // The letter is the first and third pattern byte, so bits 1 and 3 join bit 0.
  EXPECT_EQ(termmask("aba", 'a'), 0b1011u);
  EXPECT_EQ(termmask("aba", 'c'), 1u);
  std::string t(39, 'x');
  // The fortieth byte needs bit 40, beyond what a 32-bit shift could reach.
  EXPECT_EQ(termmask(t + "y", 'y'), (uint64_t(1) << 40) | 1);
  EXPECT_EQ(termmask(std::string(63, 'z'), 'z'), ~uint64_t(0));
  // F accepts any byte and a accepts either case, so 'A' sets bits 1 and 2, while '1' sets bit 1
  // alone.
  EXPECT_EQ(termcmsk("Fa", 'A'), 0b111u);
  EXPECT_EQ(termcmsk("Fa", '1'), 0b11u);
}

TEST(TermDeathTest, PatternsOfSixtyFourBytesAndStatesWithoutBitZero) {
  std::string t(64, 'a');
  EXPECT_FALSE(termsane(t));
  EXPECT_DEATH(termmust(t), "Assertion failed: termsane\\(t\\), ");
  EXPECT_DEATH(termmask(t, 'a'), "Assertion failed: termsane\\(t\\), ");
  EXPECT_DEATH(termcmsk(t, 'a'), "Assertion failed: termsane\\(t\\), ");
  EXPECT_DEATH(termstep(t, 1, 'a'), "Assertion failed: termsane\\(t\\), ");
  EXPECT_DEATH(termclas(t, 1, 'a'), "Assertion failed: termsane\\(t\\), ");
  EXPECT_DEATH(termstep("a", 2, 'a'), "Assertion failed: u&1, ");
  EXPECT_DEATH(termclas("a", 0, 'a'), "Assertion failed: u&1, ");
  // An overlong pattern is no error here: it reports no hit even with all state bits set.
  EXPECT_FALSE(termhits(t, ~uint64_t(0)));
}

TEST(Term, ClassPatterns) {
  EXPECT_EQ(hits("Za", "xA", true), ends{2});
  EXPECT_EQ(hits("Za", "9a", true), ends{2});
  EXPECT_EQ(hits("Za", "-a", true), ends{});
  // T takes the digit and a the letter after it, so the match ends at 3.
  EXPECT_EQ(hits("Ta", "a1a", true), ends{3});
}

TEST(Term, ClassMatchesOfSingleBytes) {
  struct { char p; int c; bool match; } rows[] = {
      {'U', 'A', false}, {'R', 'A', true},  {'U', 0xCC, true},  {'0', 0xB9, true},
      {'L', ':', true},  {'L', ';', false}, {'Q', '~', false},  {'Q', 0x00, false},
      {'Q', ',', true},  {'G', ';', true},  {'O', 0x00, false}, {'~', 0x00, true},
      {'~', 0x01, true}, {'~', '~', true},  {'%', 0x0B, true},  {'%', 0x80, true},
      {'%', '%', true},  {'H', 'A', true},  {'H', '3', false},  {'K', 0x86, true},
      {'K', ',', true},  {'a', 'b', false}, {'P', ']', true},   {'J', '#', true},
      {'\n', '\n', true}, {'\n', ' ', false}, {'\x80', '\x80', true}, {'\x80', '%', false},
      {'\x7f', '\x7f', true}, {'\x7f', '{', false}, {'}', '\x81', true}, {'{', '\x7f', true}};
  for (auto r : rows) EXPECT_EQ(termchar(r.p, char(r.c)), r.match) << r.p << " " << r.c;
  int blank = 0, every = 0, a = 0;
  for (int c = 0; c < 256; c++) {
    blank += termchar(' ', char(c));
    every += termchar('F', char(c));
    a += termchar('a', char(c));
  }
  EXPECT_EQ(blank, 1);
  EXPECT_EQ(every, 256);
  EXPECT_EQ(a, 6);  // a, A, 0x84, 0x85, 0xCC and 0xCD
  // Six matches in total and these six all matching prove that no other byte does.
  for (int c : {int('a'), int('A'), 0x84, 0x85, 0xCC, 0xCD}) EXPECT_TRUE(termchar('a', char(c))) << c;
}

// The four categories by byte: R matches category 0 alone, U 1, T 2, X 3.
TEST(Term, CategoriesOfEveryByte) {
  auto category = [](int c) {
    if ((c >= 0x41 && c <= 0x5A) || c == 0x5F || (c >= 0x61 && c <= 0x7A) || (c >= 0x82 && c <= 0xB7))
      return 0;
    if (c >= 0xCC) return 1;
    if ((c >= 0x30 && c <= 0x39) || (c >= 0xB8 && c <= 0xCB)) return 2;
    return 3;
  };
  for (int c = 0; c < 256; c++) {
    // Each byte falls in exactly one category, so just one of the first four patterns below may
    // accept it.
    int k = category(c);
    EXPECT_EQ(termchar('R', char(c)), k == 0) << c;
    EXPECT_EQ(termchar('U', char(c)), k == 1) << c;
    EXPECT_EQ(termchar('T', char(c)), k == 2) << c;
    EXPECT_EQ(termchar('X', char(c)), k == 3) << c;
    EXPECT_EQ(termchar('D', char(c)), k != 1) << c;  // mask 13: categories 0, 2 and 3
  }
}

}  // namespace
