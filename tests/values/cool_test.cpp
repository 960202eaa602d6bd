/*
 * Checks the two boolean leaves, told apart by their first byte, and the makers that turn
 * characters and strings into leaves. Applications are never booleans, even when K or H heads
 * them.
 */
#include <gtest/gtest.h>

#include <string>

#include "terms/hand.h"
#include "values/cool.h"

namespace {

TEST(Cool, BooleansAreTheLeavesKAndHByFirstByte) {
  hand k("K"), h("H"), j("J");
  struct Case {
    hand p;
    bool sane;
    bool value;
  } cases[] = {
      {k, true, true},           {h, true, false},           {hand("Kxy"), true, true}, {hand("Hxy"), true, false},
      {hand("I"), false, false}, {hand("Z"), false, false},  {hand("0"), false, false}, {hand(""), false, false},
      {j(h, k), false, false},   {k(h), false, false},
  };
  for (auto& c : cases) {
    EXPECT_EQ(coolsane(c.p), c.sane) << c.p.s();
    // Reading the value of a non-boolean aborts, so value is compared for sane rows alone.
    if (c.sane) {
      EXPECT_EQ(coolbool(c.p), c.value) << c.p.s();
    }
  }
  EXPECT_EQ(coolmask(k, 8), 8u);
  EXPECT_EQ(coolmask(h, 8), 0u);
}

TEST(Cool, NonBooleansFailTheAssertion) {
  EXPECT_DEATH(coolbool(hand("I")), "coolsane\\(p\\)");
  EXPECT_DEATH(coolmask(hand("J")(hand("K")), 1), "coolsane\\(p\\)");
}

TEST(Cool, LeafMakersKeepEveryByte) {
  EXPECT_EQ(coolleaf('+').nodetext(), "+");
  EXPECT_EQ(coolchar('\0'), std::string(1, '\0'));
  EXPECT_TRUE(coolstrg("").u());
  EXPECT_EQ(coolstrg("").nodetext(), "");
  // The explicit length keeps the bytes after the NUL, where a plain C string would stop.
  std::string nul("[a\0b]", 5);
  EXPECT_EQ(coolstrg(nul).nodetext(), nul);
}

}  // namespace
