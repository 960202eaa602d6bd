/*
 * Checks three small alphabets that stand for numbers: hexadecimal digits, the sixteen letters
 * from c to r, and decimal digits with their trees. Each has a test for membership, and a
 * character outside its alphabet ends the program when its value is asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "terms/adgt.h"
#include "terms/chex.h"
#include "terms/cite.h"

namespace {

TEST(Chex, Digits) {
  for (int64_t u = 0; u < 16; u++) {
    char c = chexchar(u);
    EXPECT_TRUE(chextest(c));
    EXPECT_EQ(chexbyte(c), u);
  }
  // Digits are written with capitals, but small letters are read as well.
  EXPECT_EQ(chexchar(10), 'A');
  EXPECT_EQ(chexbyte('f'), 15);
  EXPECT_TRUE(chextest('a'));
  // '\xC1' is 'A' with the top bit set and must not pass for a digit.
  EXPECT_FALSE(chextest('g') || chextest('G') || chextest('\xC1'));
  EXPECT_DEATH(chexchar(16), "Assertion failed: u<16, ");
  EXPECT_DEATH(chexchar(-1), "Assertion failed: u>=0, ");
  // The fatal report goes to standard output; the death test reads standard error.
  EXPECT_DEATH((dup2(2, 1), chexbyte('g')), "QUOBFAIL: chexbyte\n");
}

TEST(Cite, OperatorSetAndCode) {
  // The size of the array counts the closing zero, hence one less.
  EXPECT_EQ(sizeof song - 1, 27u);
  for (char c : std::string("{,?\\\"")) EXPECT_TRUE(citelist(c)) << c;
  for (char c : std::string("([_]")) EXPECT_FALSE(citelist(c)) << c;
  // The closing zero lies in the array too but is no operator, so a plain search for the character
  // would wrongly find it.
  EXPECT_FALSE(citelist('\0'));
  EXPECT_EQ(citevalu('c'), 0);
  EXPECT_EQ(citevalu('r'), 15);
  // The letters just outside the range on both sides.
  EXPECT_FALSE(citesane('b') || citesane('s'));
  EXPECT_DEATH(citevalu('s'), "Assertion failed: citesane\\(u\\), ");
}

std::string show(const hand& h) {
  if (h.u()) return h.nodetext();
  return "(" + show(h.q()) + " " + show(h.r()) + ")";
}

TEST(Adgt, ValuesAndTrees) {
  EXPECT_EQ(adgtvalu('7'), 7);
  EXPECT_TRUE(adgtsane('0') && adgtsane('9'));
  EXPECT_FALSE(adgtsane('a') || adgtsane('\xB0'));
  const char* colt[] = {"K", "((J K) ((J K) K))", "((J K) K)", "((J K) ((J K) K))", "K",
                        "((J ((J K) K)) K)", "((J K) K)", "((J ((J K) K)) K)", "((J K) ((J K) K))",
                        "((J ((J K) K)) K)"};
  const char* coli[] = {"((J K) ((J K) K))", "K", "((J K) ((J K) K))", "((J K) K)",
                        "((J ((J K) K)) K)", "K", "((J ((J K) K)) K)", "((J K) K)",
                        "((J ((J K) K)) K)", "((J K) ((J K) K))"};
  for (int d = 0; d < 10; d++) {
    EXPECT_EQ(show(adgtcolt(char('0' + d))), colt[d]) << d;
    EXPECT_EQ(show(adgtcoli(char('0' + d))), coli[d]) << d;
  }
  EXPECT_DEATH(adgtvalu('a'), "Assertion failed: adgtsane\\(u\\), ");
  EXPECT_DEATH(adgtcolt('/'), "Assertion failed: adgtsane\\(u\\), ");
}

}  // namespace
