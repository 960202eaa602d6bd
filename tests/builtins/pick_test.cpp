/*
 * Checks "look", which takes one element of a value, and "into", which takes a run of them from a
 * start and a count. Elements are the bytes of a post, the bits of a real, the list of a number,
 * or the characters and groups of a string. A position with one leading zero is negative and
 * counts back from the end. A position or value that cannot be read gives "Z".
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "vals.h"

namespace {

using Pick = PrimOath;

// "'c" stands for the bracket name of the character c, as a character
// element comes back; any other text for itself.
std::string pickwant(const std::string& w) {
  // The expected leaf is made by "wave" itself, since the text of such a leaf is its bracket name
  // and not [c].
  if (w.size() == 2 && w[0] == '\'') return valsshow(valscall("wave", hand("[" + w.substr(1) + "]")));
  return w;
}

// A number's list is followed by its end marker K and then by H: 5 gives H K H, then K at 3 and H
// from 4 on. Counting back skips the marker, so 01 is the H at 2, 03 the H at 0, and 04 gives "Z".
// A real has bits 0 to 63, still answers H at 64, and gives "Z" at 65.
TEST_F(Pick, Look) {
  struct {
    const char* i;
    const char* x;
    const char* want;
  } cases[] = {
      {"0", "p:ab", "97"},
      {"01", "p:ab", "98"},
      {"02", "p:ab", "97"},
      {"03", "p:ab", "Z"},
      {"2", "p:ab", "Z"},
      {"0", "p:\xff", "01"},
      {"0", "p:", "Z"},
      {"01", "p:", "Z"},
      {"0", "r1", "H"},
      {"63", "r-1", "K"},
      {"01", "r-1", "K"},
      {"01", "r1", "H"},
      {"64", "r-1", "H"},
      {"65", "r-1", "Z"},
      {"064", "r1", "H"},
      {"065", "r1", "Z"},
      // "5" has the code 1010 in base 2, the list H K H.
      {"0", "5", "H"},
      {"1", "5", "K"},
      {"2", "5", "H"},
      {"3", "5", "K"},
      {"4", "5", "H"},
      {"9223372036854775807", "5", "H"},
      {"18446744073709551621", "5", "H"},  // 2^64 + 5: a position is its low 64 bits
      {"18446744073709551617", "5", "K"},
      {"01", "5", "H"},
      {"03", "5", "H"},
      {"04", "5", "Z"},
      {"09223372036854775808", "5", "Z"},
      {"0", "0", "K"},
      {"1", "0", "H"},
      {"01", "0", "Z"},
      {"0", "(J K (J H K))", "K"},
      {"1", "(J K (J H K))", "H"},
      {"2", "(J K (J H K))", "K"},
      {"0", "[a[bc]d]", "'a"},
      {"1", "[a[bc]d]", "[bc]"},
      {"02", "[a[bc]d]", "[bc]"},
      {"03", "[a[bc]d]", "'a"},
      {"3", "[a[bc]d]", "Z"},
      {"04", "[a[bc]d]", "Z"},
      {"0", "[]", "Z"},
      {"01", "[]", "Z"},
      {"0", "([] [x])", "[x]"},
      {"0", "([a] [x])", "'a"},
      {"1", "([a] [x])", "[x]"},
      {"01", "(([a] [x]) [y])", "[y]"},
      {"02", "(([a] [x]) [y])", "[x]"},
      {"03", "(([a] [x]) [y])", "'a"},
      {"04", "(([a] [x]) [y])", "Z"},
      {"09223372036854775808", "(([a] [x]) [y])", "Z"},
      {"0", "[\n]", "[p]"},
      {"0", "H", "Z"},
      {"H", "p:ab", "Z"},
      {"0001", "p:ab", "Z"},
      {"(J H H)", "p:ab", "Z"},
      {"0", "(J H H)", "Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(valsshow(valscall("look", vals(c.i), vals(c.x))), pickwant(c.want)) << c.i << " " << c.x;
  // Parentheses inside a string are characters like any other.
  EXPECT_EQ(valsshow(valscall("look", hand("1"), hand("[(x)]"))), pickwant("'x"));
  EXPECT_EQ(valsshow(valscall("into", hand("0"), hand("1"), hand("[(x)]"))), "[(]");
}

// Start plus count must stay below the length, so a run that takes in the last element gives "Z":
// 0 and 2 of abc give ab, 0 and 3 do not. For r1, 52 and 11 make 63 and give the exponent bits,
// 1023, while 52 and 12 make 64 and give "Z". The start must name an element even for a count of
// 0. With 2 and 2^64 - 2 the sum would wrap to 0 in a 64-bit word, and the answer must still be
// "Z".
TEST_F(Pick, Into) {
  struct {
    const char* i;
    const char* n;
    const char* x;
    const char* want;
  } cases[] = {
      {"0", "2", "p:abc", "p:ab"},
      {"0", "3", "p:abc", "Z"},
      {"02", "1", "p:abc", "p:b"},
      {"1", "0", "p:abc", "p:"},
      {"3", "0", "p:abc", "Z"},
      {"04", "0", "p:abc", "Z"},
      {"0", "0", "p:", "Z"},
      {"0", "18446744073709551615", "p:abc", "Z"},
      {"2", "18446744073709551614", "p:abc", "Z"},
      {"52", "11", "r1", "1023"},
      {"52", "12", "r1", "Z"},
      {"0", "0", "r1", "0"},
      {"0", "63", "r-0", "0"},
      {"01", "0", "r-0", "0"},
      {"0", "2", "12", "2"},  // the list H H H K of 12, first two
      {"0", "2", "5", "3"},  // H, K of the list H, K, H
      {"1", "2", "5", "Z"},
      {"0", "0", "5", "0"},
      {"0", "0", "0", "Z"},
      {"03", "2", "5", "3"},
      {"1", "1", "[a[bc]d]", "[[bc]]"},
      {"0", "2", "[a[bc]d]", "[a[bc]]"},
      {"02", "1", "[a[bc]d]", "[[bc]]"},
      {"0", "3", "[a[bc]d]", "Z"},
      {"0", "0", "[]", "Z"},
      {"1", "1", "([a] [x])", "Z"},
      {"0", "1", "(([a] [x]) [y])", "[a]"},
      {"1", "1", "(([a] [x]) [y])", "[[x]]"},
      {"0", "01", "p:abc", "Z"},
      {"0", "0001", "p:abc", "Z"},
      {"0", "1", "H", "Z"},
      {"H", "1", "p:abc", "Z"},
      {"0", "(J H K)", "p:abc", "p:a"},
      {"0", "(J K (J H K))", "p:abc", "Z"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(valsshow(valscall("into", vals(c.i), vals(c.n), vals(c.x))), c.want) << c.i << " " << c.n << " " << c.x;
}

// A position far beyond a number's code answers at once, without building
// any bits.
TEST_F(Pick, FarPositions) {
  hand big(std::string(5000, '7'));
  EXPECT_EQ(valsshow(valscall("look", hand("4611686018427387904"), big)), "H");
  EXPECT_EQ(valsshow(valscall("look", hand("04611686018427387904"), big)), "Z");
  // 1 plus this count is 2^63, one past the largest signed 64-bit word.
  EXPECT_EQ(valsshow(valscall("into", hand("1"), hand("9223372036854775807"), big)), "Z");
}

}  // namespace
