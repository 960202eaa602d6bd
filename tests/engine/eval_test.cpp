#include <gtest/gtest.h>

#include <string>

#include "engine/eval.h"
#include "engine/prog.h"
#include "engine/shut.h"
#include "terms/both.h"
#include "terms/self.h"
#include "values/crcl.h"
#include "values/real.h"
#include "engine/zero.h"

namespace {

// Loads a program the way the driver does and checks it, so that the
// definitions are those a run would see.
void load(const std::string& text) {
  progrset();
  ASSERT_EQ(progload(0, text).type, "Empty");
  ASSERT_EQ(progchek().type, "Empty");
}

hand def(const std::string& name) { return bothdefs().find(name)->second; }

TEST(Eval, NormalFormsComeBackWithoutAStep) {
  load("x\\0");
  hand lit("123");
  EXPECT_TRUE(evalnorm(lit) == lit);
  hand lam = hand("\\")(hand("a"))(hand("a"));
  EXPECT_TRUE(evalnorm(lam) == lam);
}

TEST(Eval, ConstantsAreStoredOnceAndLambdasWrapped) {
  load("x\\idf(sev),\nidf\\I(y\\y),\nsev\\I 7");
  hand r = evalnorm(def("")(hand("5")));
  EXPECT_EQ(r.nodetext(), "7");
  EXPECT_EQ(bothflag().find("sev")->second, 1);
  EXPECT_EQ(def("sev").nodetext(), "7");
  hand idf = def("idf");  // (I (\y y)): the name keeps arity 0
  ASSERT_TRUE(idf.p());
  EXPECT_EQ(idf.q().nodetext(), "I");
  EXPECT_EQ(selfform(idf.r()), 'u');
}

// A name written with the empty call list keeps its loader-made body (I B)
// and flag 1: every use computes B again, nothing is stored.
TEST(Eval, EmptyCallNamesAreComputedAtEveryUse) {
  load("x\\gg+gg,\ngg()\\K 3 4");
  EXPECT_EQ(evalnorm(def("")(hand("5"))).nodetext(), "6");
  hand gg = def("gg");
  ASSERT_TRUE(gg.p());
  EXPECT_EQ(gg.q().nodetext(), "I");
  EXPECT_EQ(bothflag().find("gg")->second, 1);
}

// A chain of a million pending argument frames: f is strict, so every
// argument is reduced before f contracts.
hand deepchain(const hand& f, hand inner, int depth) {
  for (int i = 0; i < depth; ++i) inner = f(inner);
  return inner;
}

TEST(Eval, DeepEvaluationsUseNoNativeStack) {
  load("x\\K 1 (ff loop),\nff\\a\\a,\nloop\\I loop");
  hand r = evalnorm(deepchain(hand("ff"), hand("42"), 1000000));
  EXPECT_EQ(r.nodetext(), "42");
  // A cycle found under a million pending frames drops the whole continuation.
  r = evalnorm(deepchain(hand("ff"), hand("loop"), 1000000));
  EXPECT_EQ(r.nodetext(), ")loop");
}

// Posts and reals have no literal: build them here and apply them.
TEST(Eval, PostsAndRealsAppliedAsFunctions) {
  load("x\\0");
  EXPECT_EQ(evalnorm(crclmake("")(hand("7"))).nodetext(), "Z");
  hand one = evalnorm(crclmake("A")(hand("7")));  // one byte: its octet
  EXPECT_TRUE(one.p());
  hand two = evalnorm(crclmake("ab")(hand("7"))(hand("K")));  // V a b K = K a b = a
  EXPECT_EQ(two.nodetext(), crclmake("a").nodetext());
  // A real is its tree of bits: applied to K and then to anything, the first
  // half of its 64-bit tree.
  hand bits = evalnorm(realleaf(1.0)(hand("K")));
  EXPECT_TRUE(bits.p());
}

TEST(Eval, ClosedTerms) {
  load("x\\0");
  EXPECT_TRUE(shutsane(hand("[a]")));
  EXPECT_TRUE(shutsane(hand("12")));
  EXPECT_FALSE(shutsane(hand("a")));
  EXPECT_TRUE(shutsane(hand("\\")(hand("a"))(hand("a"))));
  EXPECT_FALSE(shutsane(hand("\\")(hand("a"))(hand("b"))));
  EXPECT_DEATH(shutmust(hand("q")), "shutsane\\(p\\)");
}

// The zero leaf applied to a number is the partial application (K x), never
// an integer, so zerocall always ends on its invariant.
TEST(EvalDeath, ZeroCallWantsAnInteger) {
  hand* z = zeroleaf();
  EXPECT_EQ(z, zeroleaf());
  EXPECT_EQ(z->nodetext(), "0");
  load("x\\0");
  EXPECT_DEATH(zerocall(5), "ntgrsane\\(u\\)");
}

}  // namespace
