/*
 * Checks the view of a string as a binary tree: the empty string is the leaf, and a longer one
 * splits into what stands before its last element and that element. "leaf" answers K or H, and
 * "left" and "rght" give the two parts. The same three work on tree terms V (X J) t, where K is
 * the leaf and J a b a split. Other values, and the parts of a leaf, give "Z".
 */
#include <gtest/gtest.h>

#include <string>

#include "vals.h"

namespace {

using Twig = PrimOath;
// ([] []) holds one element, an empty string, so it is no leaf.
TEST_F(Twig, Table) {
  struct {
    const char* name;
    const char* x;
    const char* want;
  } cases[] = {
      {"leaf", "[]", "K"},
      {"leaf", "[a]", "H"},
      {"leaf", "([] [])", "H"},
      {"leaf", "p:", "Z"},
      {"leaf", "r0", "Z"},
      {"leaf", "0", "Z"},
      {"leaf", "Z", "Z"},
      {"left", "[]", "Z"},
      {"rght", "[]", "Z"},
      {"left", "[a]", "[]"},
      {"left", "[ab[cd]]", "[ab]"},
      {"rght", "[ab[cd]]", "[cd]"},
      {"left", "([ab] [c])", "[ab]"},
      {"rght", "([ab] [c])", "[c]"},
  };
  for (const auto& c : cases) EXPECT_EQ(valsshow(valscall(c.name, vals(c.x))), c.want) << c.name << " " << c.x;
}

// Builds ((V (x j)) t); another x or j than X and J gives a shape that must be refused.
hand twig(const hand& x, const hand& j, const hand& t) { return hand("V")(x(j), t); }
hand twig(const hand& t) { return twig(hand("X"), hand("J"), t); }

// Tree terms V (X J) t, and shapes that are none.
TEST_F(Twig, Terms) {
  // For a t of H, leaf answers H because it is not K, while left and rght need J applied to two
  // parts there and give "Z".
  hand j("J"), a("a"), b("b"), k("K");
  struct {
    const char* name;
    hand x;
    const char* want;
  } cases[] = {
      {"leaf", twig(k), "K"},
      {"left", twig(k), "Z"},
      {"rght", twig(k), "Z"},
      {"leaf", twig(j(k, k)), "H"},
      {"leaf", twig(hand("H")), "H"},
      {"left", twig(j(a, b)), "((V (X J)) a)"},
      {"rght", twig(j(a, b)), "((V (X J)) b)"},
      {"left", twig(hand("H")), "Z"},
      {"left", twig(k(a)), "Z"},
      {"rght", twig(k(a, b)), "Z"},
      {"leaf", j(a, b), "Z"},
      {"leaf", hand("V")(a, b), "Z"},
      {"left", twig(hand("X"), k, j(a, b)), "Z"},
      {"rght", hand("V")(hand("X"), j(a, b)), "Z"},
      {"leaf", hand("W")(hand("X")(j), k), "Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(selfdump(valscall(c.name, c.x)), c.want) << c.name << " " << selfdump(c.x);
  EXPECT_EQ(valsshow(valscall("leaf", vals("((\\ a) a)"))), "Z");
}

// The last character comes back as the leaf of its bracket name; a raw
// newline as "[p]".
TEST_F(Twig, CharactersByName) {
  hand c = valscall("rght", hand("[abc]"));
  // Appending c to the empty string and flattening the result shows the character, which the
  // leaf's own text does not.
  EXPECT_EQ(valsshow(valscall("rows", hand("[]")(c))), "[c]");
  EXPECT_NE(c.nodetext(), "[c]");
  EXPECT_EQ(valsshow(valscall("rght", hand("[a\n]"))), "[p]");
  EXPECT_EQ(valsshow(valscall("left", hand("[\n]"))), "[]");
}

// The subtrees of a tree term are new applications around the old parts.
TEST_F(Twig, TermPartsAreNew) {
  hand l("[x]"), r("[y]");
  hand x = twig(hand("J")(l, r));
  hand a = valscall("left", x), b = valscall("rght", x);
  // The parts l and r are shared with x, but the head V (X J) is built anew.
  EXPECT_EQ(a.r(), l);
  EXPECT_EQ(b.r(), r);
  EXPECT_NE(a.q(), x.q());
}

}  // namespace
