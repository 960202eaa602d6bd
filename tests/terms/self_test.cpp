#include <gtest/gtest.h>

#include <string>

#include "selftree.h"
#include "terms/node.h"
#include "terms/self.h"

namespace {

uint64_t bit(char c) { return uint64_t(1) << (c - 'a'); }
uint64_t top(const hand& h) { return h.n->head >> 56; }

// A right-nested list of n cells ((J K) rest) ending in the leaf end.
hand longlist(int n, const hand& end) {
  hand j("J"), k("K");
  hand cell = selfpair(j, k);
  hand t = end;
  for (int i = 0; i < n; ++i) t = selfpair(cell, t);
  return t;
}

using SelfScan = SelfOath;

TEST_F(SelfScan, ArityWorkAndMaskOfCommonForms) {
  struct Case {
    const char* term;
    int64_t arit;
    bool work;
    uint64_t mask;
    bool done;
  } cases[] = {
      {"x", 11, false, bit('x'), true},
      {"(x y)", 11, false, bit('x') | bit('y'), true},
      {"(\\ x)", 2, false, bit('x'), true},
      {"((\\ x) x)", 1, false, 0, true},
      {"((\\ x) y)", 1, false, bit('y'), true},
      {"((\\ x) ((K x) b))", 1, false, bit('b'), true},  // a redex in a body is not work
      {"((K a) b)", 0, false, bit('a') | bit('b'), false},
      {"(((K a) b) c)", -1, false, bit('a') | bit('b') | bit('c'), false},
      {"(g ((K a) b))", 11, true, bit('g') | bit('a') | bit('b'), false},
      {"(g K)", 11, false, bit('g'), true},
      {"(g ((\\ x) x))", 11, false, bit('g'), true},
      {"(((\\ x) x) y)", 0, false, bit('y'), false},
      {"((({ x) x) x)", 0, false, bit('x'), false},  // the bound expression keeps x
      {"((({ x) y) (x z))", 0, false, bit('y') | bit('z'), false},
      {"((({ x) ((K a) b)) x)", 0, true, bit('a') | bit('b'), false},
      {"(K ]plus)", 1, false, 0, true},  // markers have arity 1
      {"0123", 1, false, 0, true},
      {"plus", 2, false, 0, true},
      {"S", 3, false, 0, true},
      {"\\", 3, false, 0, true},
      {"(plus 1)", 1, false, 0, true},
      {"([ab] x)", 0, false, bit('x'), false},  // a string applied to a non-string
      {"(x [ab])", 11, false, bit('x'), true},
  };
  for (auto& c : cases) {
    hand t = selftree(c.term);
    EXPECT_EQ(selfarit(t), c.arit) << c.term;
    EXPECT_EQ(selfwork(t), c.work) << c.term;
    EXPECT_EQ(selffree(t), c.mask) << c.term;
    EXPECT_EQ(selfdone(t), c.done) << c.term;
    EXPECT_FALSE(selfshot(t)) << c.term;
  }
  hand cycle(")plus");
  EXPECT_EQ(selfarit(cycle), 1);
  EXPECT_EQ(selffree(cycle), 0u);
  hand lit("0123");
  selfscan(lit);
  EXPECT_EQ(nodewide(lit.n), 4u);  // a literal keeps its length
  EXPECT_TRUE(selfhasv(selftree("(x y)"), 'y'));
  EXPECT_FALSE(selfhasv(selftree("(x y)"), 'z'));
}

TEST_F(SelfScan, ArityFloorAndLocalMark) {
  hand t("K");
  hand a("a");
  for (int i = 0; i < 60; ++i) t = selfpair(t, hand("K"));
  EXPECT_EQ(selfarit(t), -51);
  hand v("v");
  for (int i = 0; i < 60; ++i) v = selfpair(v, hand("K"));
  EXPECT_EQ(selfarit(v), 11);
  // Leading lambdas count up to the local mark and stay there.
  hand body("a");
  for (int i = 0; i < 14; ++i) body = selfbina(hand("\\"), hand("a"), body);
  bothdefs().emplace("many", body);
  EXPECT_EQ(selfarit(hand("many")), 11);
}

TEST_F(SelfScan, DefinedLetterIsANameNotALocal) {
  bothdefs().emplace("x", selftree("((\\ a) a)"));
  hand x("x");
  EXPECT_EQ(selfarit(x), 1);
  EXPECT_EQ(selffree(x), 0u);
  // The analysis is cached: later changes to the definitions do not matter.
  bothdefs().erase("x");
  EXPECT_EQ(selfarit(x), 1);
  EXPECT_EQ(selfarit(hand("x")), 11);
}

TEST_F(SelfScan, StringMark) {
  hand a("[ab]"), b("[a]");
  hand ab = selfpair(a, b);
  EXPECT_TRUE(selfshot(ab));
  EXPECT_EQ(top(a), 0xC0u);
  EXPECT_EQ(top(ab), 0x40u);
  EXPECT_EQ(nodewide(ab.n), 7u);
  EXPECT_EQ(nodewide(a.n), 4u);
  EXPECT_EQ(selfarit(ab), 1);
  EXPECT_FALSE(selfwork(ab));
  EXPECT_EQ(selffree(ab), 0u);
  EXPECT_TRUE(selfdone(ab));
  EXPECT_TRUE(selfatom(ab));
  hand abc = selfpair(ab, hand("[c]"));
  EXPECT_TRUE(selfshot(abc));
  EXPECT_EQ(nodewide(abc.n), 10u);
  // A part whose length is not cached leaves the sum unknown.
  hand big("[" + std::string(65536, 'a') + "]");
  hand bigab = selfpair(big, a);
  EXPECT_TRUE(selfshot(bigab));
  EXPECT_EQ(nodewide(bigab.n), 0u);
  EXPECT_EQ(nodewide(selfpair(bigab, a).n), 0u);
  // A string next to a non-string is no string.
  EXPECT_FALSE(selfshot(selfpair(a, hand("x"))));
  EXPECT_FALSE(selfshot(selfpair(hand("K"), a)));
}

TEST_F(SelfScan, UndefinedNamesFailTheInvariant) {
  EXPECT_DEATH(selfscan(hand("foo")), "Assertion failed: p\\.s\\(\\)\\[1\\]==0");
  EXPECT_DEATH(selfscan(hand("G")), "Assertion failed: p\\.t\\(\\)>='a'");
  EXPECT_DEATH(selfscan(hand("}")), "Assertion failed: p\\.t\\(\\)<='z'");
  EXPECT_DEATH(selfscan(selftree("(K (x foo))")), "p\\.s\\(\\)\\[1\\]==0");
}

TEST_F(SelfScan, Kind) {
  struct Case {
    const char* term;
    char kind;
  } cases[] = {
      {"00", 'o'},           {"0", 'i'},
      {"0123", 'i'},         {"7", 'i'},
      {"K", 'i'},            {"H", 'w'},
      {"plus", 'w'},         {"[ab]", 'u'},
      {"([a] [b])", 'u'},    {"((J H) t)", 'i'},
      {"((J H) (S S))", 'i'}, {"((J K) K)", 'i'},
      {"((J K) 0)", 'o'},    {"((J K) 12)", 'i'},
      {"((J K) ((J K) t))", 'o'}, {"((J K) ((J H) t))", 'i'},
      {"((J K) ((J Z) t))", 'w'}, {"((J K) ((S K) t))", 'w'},
      {"((J K) (K t))", 'w'}, {"((J K) H)", 'w'},
      {"((J Z) t)", 'w'},    {"((S K) t)", 'w'},
      {"(K t)", 'w'},        {"(((J K) K) K)", 'w'},
  };
  for (auto& c : cases) EXPECT_EQ(selfkind(selftree(c.term)), c.kind) << c.term;
  EXPECT_EQ(selfkind(hand(std::string(" \0\0\0\0\0\0\0\0", 9))), 'e');
  EXPECT_EQ(selfkind(hand(std::string("(b)\0\0\0", 6))), 'a');
  EXPECT_EQ(selfkind(hand("()")), 'a');
}

TEST_F(SelfScan, SimpleHeadsAndForms) {
  struct Case {
    const char* term;
    bool simp;
    char form;
  } cases[] = {
      {"((K a) b)", true, 'o'},       {"(((& p) q) r)", true, 'o'},   {"((| p) q)", true, 'o'},
      {"((S a) b)", false, 'o'},      {"(((\\ x) x) y)", false, 'o'}, {"(([a] [b]) K)", false, 'o'},
      {"((\\ v) b)", false, 'u'},     {"((({ v) e) b)", false, 'i'},  {"(\\ v)", false, 'o'},
      {"K", true, 'o'},               {"((Y f) x)", false, 'o'},      {"(({ v) e)", false, 'o'},
  };
  for (auto& c : cases) {
    hand t = selftree(c.term);
    EXPECT_EQ(selfform(t), c.form) << c.term;
    EXPECT_EQ(selfsimp(t), c.simp) << c.term;
  }
  // Forms are read off the tree: no analysis, so undefined names are fine.
  hand u = selftree("((\\ foo) (bar baz))");
  EXPECT_EQ(selfform(u), 'u');
  EXPECT_TRUE(selfatom(hand("foo")));
  EXPECT_EQ(u.n->head >> 56, 0u);
  EXPECT_EQ(selfhead(selftree("((K a) b)")).nodetext(), "K");
  EXPECT_TRUE(selfgetu(hand("K")));
  EXPECT_TRUE(selfgetp(selftree("(K K)")));
  hand k("K");
  EXPECT_EQ(selfrefc(k), 2);  // the caller's handle and the call's own copy
}

TEST_F(SelfScan, MillionCellListUnderDefaultStack) {
  hand t = longlist(1000000, hand("K"));
  EXPECT_EQ(selfarit(t), 1);  // J has three leading lambdas
  EXPECT_FALSE(selfwork(t));
  EXPECT_EQ(selfkind(t), 'o');
  hand s("[a]");
  for (int i = 0; i < 200000; ++i) s = selfpair(s, hand("[b]"));
  EXPECT_TRUE(selfshot(s));
  hand r("[a]");
  for (int i = 0; i < 200000; ++i) r = selfpair(hand("[b]"), r);
  EXPECT_TRUE(selfshot(r));
}

using SelfSubs = SelfOath;

TEST_F(SelfSubs, SharesWhatHasNoLetter) {
  hand a = selftree("(K I)");
  hand x("x"), y("y");
  EXPECT_EQ(selfsubs(x, a, 'x'), a);
  EXPECT_EQ(selfsubs(y, a, 'x'), y);
  hand lam = selftree("((\\ x) (x y))");
  hand r = selfsubs(lam, a, 'y');
  EXPECT_EQ(selfdump(r), "((\\ x) (x (K I)))");
  EXPECT_EQ(r.q(), lam.q());
  EXPECT_EQ(r.r().q(), lam.r().q());
  EXPECT_EQ(r.r().r(), a);
  EXPECT_EQ(selfsubs(lam, a, 'x'), lam);
  hand twice = selftree("(x (g x))");
  hand t = selfsubs(twice, a, 'x');
  EXPECT_EQ(t.q(), a);
  EXPECT_EQ(t.r().r(), a);
  EXPECT_EQ(t.r().q(), twice.r().q());
  hand hidden = selftree("((g [x]) 0x)");
  EXPECT_EQ(selfsubs(hidden, a, 'x'), hidden);
}

TEST_F(SelfSubs, LetKeyRebindsOnlyTheBody) {
  hand a("K");
  hand p = selftree("((({ x) (g x)) x)");
  hand r = selfsubs(p, a, 'x');
  EXPECT_EQ(selfdump(r), "((({ x) (g K)) x)");
  EXPECT_EQ(r.r(), p.r());
  EXPECT_EQ(r.q().q(), p.q().q());
  hand q = selftree("((({ y) x) x)");
  EXPECT_EQ(selfdump(selfsubs(q, a, 'x')), "((({ y) K) K)");
  EXPECT_DEATH(selfsubs(q, a, 'A'), "Assertion failed: k>='a'&&k<='z'");
}

TEST_F(SelfSubs, DeepTerms) {
  hand t = longlist(200000, hand("x"));
  hand r = selfsubs(t, hand("K"), 'x');
  EXPECT_EQ(selffree(t), bit('x'));
  EXPECT_EQ(selffree(r), 0u);
  EXPECT_TRUE(selfsame(t, longlist(200000, hand("x"))));
  EXPECT_FALSE(selfsame(t, r));
  hand b = selfbeta(selfpair(selftree("((\\ x) x)"), t));
  EXPECT_TRUE(selfsame(b, t));
}

TEST_F(SelfSubs, StructuralEqualityAndReplacement) {
  EXPECT_TRUE(selfsame(hand("abc"), hand("abc")));
  EXPECT_TRUE(selfsame(hand(std::string("[a\0b]", 5)), hand(std::string("[a\0b]", 5))));
  EXPECT_FALSE(selfsame(hand(std::string("[a\0b]", 5)), hand(std::string("[a\0c]", 5))));
  EXPECT_FALSE(selfsame(hand("K"), selftree("(K K)")));
  EXPECT_TRUE(selfsame(selftree("((g a) b)"), selftree("((g a) b)")));
  EXPECT_FALSE(selfsame(selftree("((g a) b)"), selftree("((g a) c)")));
  EXPECT_FALSE(selfsame(selftree("((g a) b)"), selftree("((h a) b)")));
  hand p = selftree("((f (g a)) ((g a) b))");
  hand r = selfrept(p, hand("Z"), selftree("(g a)"));
  EXPECT_EQ(selfdump(r), "((f Z) (Z b))");
  hand leaf("q");
  EXPECT_EQ(selfrept(leaf, hand("Z"), hand("a")), leaf);
}

TEST_F(SelfSubs, Beta) {
  struct Case {
    const char* term;
    const char* result;
  } cases[] = {
      {"K", "K"},
      {"(((\\ x) (x x)) K)", "(K K)"},
      {"((({ x) (((\\ y) y) K)) (x x))", "(K K)"},
      {"((({ x) K) ((\\ y) (((\\ z) z) x)))", "((\\ y) (((\\ z) z) K))"},  // lambda bodies stay
      {"(g (((\\ x) x) K))", "(g K)"},
      {"((K (((\\ x) x) a)) (((\\ x) x) b))", "((K a) b)"},
      {"((((\\ x) (x x)) K) (((\\ y) y) H))", "((K K) H)"},
      {"([a] [b])", "([a] [b])"},
  };
  for (auto& c : cases) EXPECT_EQ(selfdump(selfbeta(selftree(c.term))), c.result) << c.term;
}

}  // namespace
