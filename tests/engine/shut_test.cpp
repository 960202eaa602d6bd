// The closed-term evaluator of shut: its view of terms and its contraction.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/prog.h"
#include "engine/shut.h"
#include "terms/self.h"
#include "terms/care.h"
#include "values/crcl.h"

namespace {

// The names the tests use, reachable from the main expression so that the
// checker keeps them.
void load(const char* text = "x\\plus (two 1 2) (mult six 1),\ntwo\\a\\b\\b a,\nsix\\6") {
  progrset();
  ASSERT_EQ(progload(0, text).type, "Empty");
  ASSERT_EQ(progchek().type, "Empty");
}

hand L(const char* s) { return hand(s); }
hand lam(const char* v, const hand& body) { return L("\\")(L(v))(body); }
hand let(const char* v, const hand& value, const hand& body) { return L("{")(L(v))(value)(body); }
// (I 5): a redex, never in normal form.
hand redex() { return L("I")(L("5")); }

const char* const fatal = "QUOBFAIL: Fix the arit, goes from -52 to 11 now.\n";

TEST(Shut, AtomsAndPairs) {
  load();
  struct { hand term; bool atom; } rows[] = {
      {L("5"), true},
      {L("[ab]"), true},
      {L("[a]")(L("[b]")), true},  // an appended zits
      {lam("a", L("a")), true},
      {let("a", L("5"), L("a")), true},
      {L("plus")(L("5")), false},
      {L("plus")(L("5"))(L("6")), false},
      {L("plus")(L("5"))(L("6"))(L("7")), false},
      {lam("a", L("a"))(L("5")), false},
  };
  for (auto& r : rows) {
    EXPECT_EQ(shutatom(r.term), r.atom) << selfshow(r.term);
    EXPECT_EQ(shutpair(r.term), !r.atom) << selfshow(r.term);
  }
  hand p = L("plus")(L("5"))(L("6"));
  EXPECT_TRUE(shutfunc(p) == p.q());
  EXPECT_TRUE(shutargu(p) == p.r());
}

TEST(ShutDeathTest, ViewsOfOpenTermsAndAtoms) {
  load();
  EXPECT_DEATH(shutatom(L("plus")(L("q"))), "Assertion failed: shutsane\\(p\\), ");
  EXPECT_DEATH(shutfunc(lam("a", L("a"))), "Assertion failed: shutpair\\(p\\), ");
  EXPECT_DEATH(shutargu(L("5")), "Assertion failed: shutpair\\(p\\), ");
}

// The loop is disabled: whatever needs a step ends the process.
TEST(ShutDeathTest, NormalFormsOnlyWithoutTheLoop) {
  load();
  hand done = L("K")(L("5"));
  EXPECT_TRUE(shutfull(done) == done);
  hand f = L("plus")(L("5"))(L("[a]"));
  EXPECT_TRUE(shutargs(f) == f);  // no work: the very term
  EXPECT_DEATH((dup2(2, 1), shutloop(done)), fatal);
  EXPECT_DEATH((dup2(2, 1), shutfull(redex())), fatal);
  EXPECT_DEATH((dup2(2, 1), shutargs(L("plus")(L("5"))(redex()))), fatal);
  // A let with work is an atom: shutargs cannot take it apart.
  EXPECT_DEATH(shutargs(let("a", redex(), L("a"))), "Assertion failed: shutpair\\(p\\), ");
}

TEST(Shut, StepsOfDataViews) {
  load();
  EXPECT_EQ(selfshow(shutstep(L("0")(L("7")))), selfshow(L("K")(L("7"))));
  EXPECT_EQ(selfshow(shutstep(L("5")(L("7")))), selfshow(L("V")(L("H"))(L("01"))));
  EXPECT_EQ(selfshow(shutstep(L("05")(L("7")))), selfshow(L("V")(L("K"))(L("5"))));
  hand t = L("7");
  EXPECT_EQ(selfshow(shutstep(L("[]")(t))), selfshow(t(L("X")(L("J")))(L("K"))));
  // Applied to G: the pair of all elements but the last and the last one.
  hand pair = shutstep(L("[ab]")(L("G")));
  EXPECT_EQ(selfshow(pair.q()), selfshow(L("V")(L("[a]"))));
  EXPECT_EQ(pair.r().nodetext(), carespel('b'));
  hand listed = shutstep(L("[ab]")(t));
  EXPECT_TRUE(listed.q().q() == t);
}

TEST(Shut, StepsOfLambdasLetsBuiltinsAndDefinitions) {
  load();
  EXPECT_EQ(shutstep(lam("a", L("a"))(L("5"))).nodetext(), "5");
  EXPECT_EQ(shutstep(let("a", L("5"), L("a"))).nodetext(), "5");
  EXPECT_EQ(shutstep(L("plus")(L("2"))(L("3"))).nodetext(), "5");
  // Each parameter takes its own argument: (two 1 2) is (2 1).
  EXPECT_EQ(selfshow(shutstep(L("two")(L("1"))(L("2")))), selfshow(L("2")(L("1"))));
  EXPECT_EQ(shutstep(L("six")).nodetext(), "6");
  // K leaves its arguments as they are, so a redex among them does no harm.
  EXPECT_EQ(shutstep(L("K")(L("5"))(redex())).nodetext(), "5");
  // A builtin's name defined with fewer parameters than the builtin takes.
  load("x\\mult 2,\nmult\\a\\a");
  EXPECT_EQ(shutstep(L("mult")(L("2"))).nodetext(), "Z");
}

TEST(ShutDeathTest, StepsThatCannotComplete) {
  load();
  EXPECT_DEATH(shutstep(L("K")(L("5"))), "Assertion failed: selfarit\\(shut\\)==0, ");
  EXPECT_DEATH(shutstep(L("q")), "Assertion failed: shutsane\\(p\\), ");
  // A head that is no builtin, view or definition: a post has no rule here.
  EXPECT_DEATH(shutstep(crclmake("ab")(L("K"))), "Assertion failed: iter!=oath.end\\(\\), ");
  // Definitions and lets want their arguments and values in normal form first.
  EXPECT_DEATH((dup2(2, 1), shutstep(L("two")(redex())(L("2")))), fatal);
  EXPECT_DEATH((dup2(2, 1), shutstep(let("a", redex(), L("a")))), fatal);
}

}  // namespace
