/*
 * Checks the decimal digit characters: their values and the two fixed trees, from adgtcolt and
 * adgtcoli, that belong to each.
 */
#include <gtest/gtest.h>

#include <string>

#include "terms/adgt.h"

namespace {

// Recursion is fine here because the trees are only a few levels deep.
std::string show(const hand& h) {
  if (h.u()) return h.nodetext();
  return "(" + show(h.q()) + " " + show(h.r()) + ")";
}

TEST(Adgt, ValuesAndTrees) {
  EXPECT_EQ(adgtvalu('7'), 7);
  EXPECT_TRUE(adgtsane('0') && adgtsane('9'));
  // '\xB0' is '0' with the top bit set, so the test must look at the whole byte.
  EXPECT_FALSE(adgtsane('a') || adgtsane('\xB0'));
  const char* colt[] = {"K", "((J K) ((J K) K))", "((J K) K)", "((J K) ((J K) K))", "K",
                        "((J ((J K) K)) K)", "((J K) K)", "((J ((J K) K)) K)", "((J K) ((J K) K))",
                        "((J ((J K) K)) K)"};
  const char* coli[] = {"((J K) ((J K) K))", "K", "((J K) ((J K) K))", "((J K) K)",
                        "((J ((J K) K)) K)", "K", "((J ((J K) K)) K)", "((J K) K)",
                        "((J ((J K) K)) K)", "((J K) ((J K) K))"};
  // The index is the digit, so colt is the bare K at 0 and 4, coli at 1 and 5.
  for (int d = 0; d < 10; d++) {
    EXPECT_EQ(show(adgtcolt(char('0' + d))), colt[d]) << d;
    EXPECT_EQ(show(adgtcoli(char('0' + d))), coli[d]) << d;
  }
  EXPECT_DEATH(adgtvalu('a'), "Assertion failed: adgtsane\\(u\\), ");
  EXPECT_DEATH(adgtcolt('/'), "Assertion failed: adgtsane\\(u\\), ");
}

}  // namespace
