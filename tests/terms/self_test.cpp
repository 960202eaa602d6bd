/*
 * Checks the analysis, substitution, printing and rewriting of terms against small trees that
 * selftree builds from text. Tests on the SelfOath fixture run with its table of definitions,
 * which is filled before and cleared after a test; the text tests use no fixture because printing
 * needs no definitions. Analysis results are cached on the nodes, so definitions have to be in
 * place before a handle is first analysed. Comparing two hands with == tests for the same node,
 * while selfsame and selfdump compare shape, and many checks rely on that difference to prove
 * sharing or copying. Trees hundreds of thousands of nodes deep guard against native recursion.
 */
#include <gtest/gtest.h>

#include <string>

#include "selftree.h"
#include "terms/care.h"
#include "terms/list.h"
#include "terms/node.h"
#include "terms/self.h"

namespace {

// Bit 0 stands for a and bit 25 for z, so c must be a lowercase letter; a smaller byte would give
// a negative shift.
uint64_t bit(char c) { return uint64_t(1) << (c - 'a'); }
// The top byte of the head is where the tests look for traces of analysis: it is still zero on
// terms that only shape functions or rewrites have touched, and nonzero on analysed strings.
uint64_t top(const hand& h) { return h.n->head >> 56; }

// A right-nested list of n cells ((J K) rest) ending in the leaf end.
hand longlist(int n, const hand& end) {
  hand j("J"), k("K");
  // One (J K) node is shared by all the cells, so a list of n cells costs about n new nodes rather
  // than several times that.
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
    // No row joins two strings, so the string mark stays off, even for ([ab] x) and (x [ab]),
    // where just one side is a string.
    EXPECT_FALSE(selfshot(t)) << c.term;
  }
  // The letters inside a marker are part of its name, not locals, so the mask is empty.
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
  // K starts at 2, so sixty arguments would bring it to -58; the count stops at the floor of -51
  // instead. The same sixty arguments leave the local v at 11.
  for (int i = 0; i < 60; ++i) t = selfpair(t, hand("K"));
  EXPECT_EQ(selfarit(t), -51);
  hand v("v");
  for (int i = 0; i < 60; ++i) v = selfpair(v, hand("K"));
  EXPECT_EQ(selfarit(v), 11);
  // Leading lambdas count up to the local mark and stay there.
  hand body("a");
  for (int i = 0; i < 14; ++i) body = selfbina(hand("\\"), hand("a"), body);
  // The name takes its arity from the fourteen lambdas of its definition, capped at 11. The entry
  // must exist before the leaf is analysed, or the undefined name would fail an assertion.
  bothdefs().emplace("many", body);
  EXPECT_EQ(selfarit(hand("many")), 11);
}

TEST_F(SelfScan, DefinedLetterIsANameNotALocal) {
  bothdefs().emplace("x", selftree("((\\ a) a)"));
  hand x("x");
  // With a definition present, x has the arity of that definition, 1, instead of the local mark
  // 11, and it sets no bit in the mask. This call also fills the cache that the check after the
  // erase depends on.
  EXPECT_EQ(selfarit(x), 1);
  EXPECT_EQ(selffree(x), 0u);
  // The analysis is cached: later changes to the definitions do not matter.
  bothdefs().erase("x");
  EXPECT_EQ(selfarit(x), 1);
  // A new leaf with the same text has no cached result, so it is analysed against the table as it
  // is now and counts as a local again.
  EXPECT_EQ(selfarit(hand("x")), 11);
}

TEST_F(SelfScan, StringMark) {
  hand a("[ab]"), b("[a]");
  hand ab = selfpair(a, b);
  EXPECT_TRUE(selfshot(ab));
  EXPECT_EQ(top(a), 0xC0u);
  EXPECT_EQ(top(ab), 0x40u);
  // The widths of the parts add up, brackets included: [ab] has 4 bytes and [a] has 3, giving 7,
  // and appending [c] below gives 10.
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
  // The big leaf has 65538 bytes with its brackets, which is too long for the cached width. Zero
  // then means unknown, and it has to spread to further sums, since adding only the known parts
  // would give a wrong length.
  hand bigab = selfpair(big, a);
  EXPECT_TRUE(selfshot(bigab));
  EXPECT_EQ(nodewide(bigab.n), 0u);
  EXPECT_EQ(nodewide(selfpair(bigab, a).n), 0u);
  // A string next to a non-string is no string.
  EXPECT_FALSE(selfshot(selfpair(a, hand("x"))));
  EXPECT_FALSE(selfshot(selfpair(hand("K"), a)));
}

TEST_F(SelfScan, UndefinedNamesFailTheInvariant) {
  // A name without a definition must be a single letter from a to z. The three leaves each break
  // one part of that: foo has a second byte, G lies below a and } lies above z. The last case
  // shows that the scan also reaches names nested in arguments. EXPECT_DEATH runs its statement in
  // a child process, so the test carries on afterwards.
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
  // These leaves contain NUL bytes, so they are built with an explicit length; a plain C string,
  // as used in the table, would end at the first NUL.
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

// The lists nest to the right and the strings below nest both ways, so a scan that recursed on
// either side would exhaust the default stack. Dropping the handles at the end must also cope with
// that depth.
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
  // Only the path down to the replaced y is rebuilt: the lambda head and the x beside y are the
  // old nodes, and the new right side is the node a itself.
  EXPECT_EQ(r.q(), lam.q());
  EXPECT_EQ(r.r().q(), lam.r().q());
  EXPECT_EQ(r.r().r(), a);
  EXPECT_EQ(selfsubs(lam, a, 'x'), lam);
  hand twice = selftree("(x (g x))");
  hand t = selfsubs(twice, a, 'x');
  EXPECT_EQ(t.q(), a);
  EXPECT_EQ(t.r().r(), a);
  EXPECT_EQ(t.r().q(), twice.r().q());
  // The x in the string [x] and in the literal 0x is plain text, so neither is replaced.
  hand hidden = selftree("((g [x]) 0x)");
  EXPECT_EQ(selfsubs(hidden, a, 'x'), hidden);
}

TEST_F(SelfSubs, LetKeyRebindsOnlyTheBody) {
  hand a("K");
  hand p = selftree("((({ x) (g x)) x)");
  hand r = selfsubs(p, a, 'x');
  EXPECT_EQ(selfdump(r), "((({ x) (g K)) x)");
  // The let binds x in its body but not in its bound expression, so (g x) changes while the body
  // keeps its old node. With the key y in the next term, x is free in both places and both are
  // replaced.
  EXPECT_EQ(r.r(), p.r());
  EXPECT_EQ(r.q().q(), p.q().q());
  hand q = selftree("((({ y) x) x)");
  EXPECT_EQ(selfdump(selfsubs(q, a, 'x')), "((({ y) K) K)");
  EXPECT_DEATH(selfsubs(q, a, 'A'), "Assertion failed: k>='a'&&k<='z'");
}

TEST_F(SelfSubs, DeepTerms) {
  // The only x sits at the far end of the list, so the substitution has to rebuild all 200000
  // cells on the way to it.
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
  // Leaf texts are compared over their full length: the next pair differs only after the NUL byte,
  // where a C string comparison would already have stopped.
  EXPECT_TRUE(selfsame(hand(std::string("[a\0b]", 5)), hand(std::string("[a\0b]", 5))));
  EXPECT_FALSE(selfsame(hand(std::string("[a\0b]", 5)), hand(std::string("[a\0c]", 5))));
  EXPECT_FALSE(selfsame(hand("K"), selftree("(K K)")));
  EXPECT_TRUE(selfsame(selftree("((g a) b)"), selftree("((g a) b)")));
  EXPECT_FALSE(selfsame(selftree("((g a) b)"), selftree("((g a) c)")));
  EXPECT_FALSE(selfsame(selftree("((g a) b)"), selftree("((h a) b)")));
  hand p = selftree("((f (g a)) ((g a) b))");
  // Both (g a) subterms are separate nodes from the pattern, so they are found by structure and
  // not by identity. Without a match, as in the leaf case below, the original node is returned.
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

TEST(SelfText, JoinsByWhatTextsBeginAndEndWith) {
  struct Case {
    const char* term;
    const char* text;
  } cases[] = {
      {"(\\ x)", "\\x"},
      {"((\\ x) x)", "(\\x x)"},
      {"(((g a) b) c)", "(g a b c)"},
      {"((K x) y)", "(Kx y)"},
      {"(K (K x))", "(K Kx)"},
      {"(K K)", "KK"},
      {"((K K) K)", "KKK"},
      {"((+ 1) 2)", "(+1 2)"},
      {"((({ x) 1) x)", "({x 1 x)"},
      {"(K 12)", "K12"},
      {"(K _a)", "K_a"},
      {"(K [a])", "(K [a])"},
      {"(K (x y))", "(K (x y))"},
      {"((g a) (h b))", "(g a (h b))"},
      {"(g ())", "(g ())"},
      {"(() g)", "(() g)"},
      {"((() g) x)", "(() g x)"},
      {"((\\ x) K)", "(\\x K)"},
      {"(x y)", "(x y)"},
  };
  for (auto& c : cases) EXPECT_EQ(selftext(selftree(c.term)), c.text) << c.term;
  hand post(std::string("(b)\0\0\0", 6));
  hand g("g");
  EXPECT_EQ(selftext(selfpair(g, post)), "(g ())");
  EXPECT_EQ(selftext(selfpair(post, g)), "(() g)");
  EXPECT_EQ(selftext(hand(")plus")), "()");
  EXPECT_EQ(selftext(hand("]plus")), "()");
  EXPECT_EQ(selftext(hand("")), "()");
  EXPECT_EQ(selftext(hand(std::string(" \0\0\0\0\0\0\0\0", 9))), "()");
  // Inside a string, newline and NUL trade places in the printed text, so the seven bytes stay
  // seven.
  EXPECT_EQ(selftext(hand(std::string("[a\0b\nc]", 7))), std::string("[a\nb\0c]", 7));
  EXPECT_EQ(selftext(hand("0123")), "0123");
  EXPECT_EQ(selftext(hand("\x01")), "\x01");
}

// The heads whose saturated applications contract with their arguments
// unreduced: exactly these 21 first bytes, every other byte a strict head.
TEST(Self, LazyHeadsAreExactlyTheTwentyOne) {
  const std::string lazy = "ABCDEFHIJKLNQRTUVXZ&|";
  ASSERT_EQ(lazy.size(), 21u);
  // The loop covers the nonzero byte values, and the cast to char makes those above 127 match the
  // text's own char type. The empty text has no first byte and is checked separately.
  for (int c = 1; c < 256; ++c) {
    const bool want = lazy.find(char(c)) != std::string::npos;
    EXPECT_EQ(selfsimp(hand(std::string(1, char(c)))), want) << c;
    EXPECT_EQ(selfsimp(hand(std::string(1, char(c)) + "x")), want) << c;  // the first byte decides
  }
  EXPECT_FALSE(selfsimp(hand("")));
}

TEST(SelfText, TokenBytes) {
  // Bytes are passed as ints from 0 to 255, so 0xFF is tested as 255 and not as a negative char.
  for (int c : std::initializer_list<int>{'K', '+', '\\', '`', '{', '?', '\n', 0x01, 0x1F, 0x7F, 0xFF}) EXPECT_TRUE(selflone(c)) << c;
  for (int c : std::initializer_list<int>{0, 'k', '0', '_', '[', ']', ')', '(', ' '}) EXPECT_FALSE(selflone(c)) << c;
}

TEST(SelfText, ShowHidesWhatHasNoDisplay) {
  const cardmap& card = caremapc();
  std::string one = card.find("\x01")->second;
  // The key is one NUL byte and needs the counted constructor; the literal "\0" would convert to
  // an empty string.
  std::string nul = card.find(std::string(1, '\0'))->second;
  EXPECT_EQ(selfshow(hand("[ab]")), "[ab]");
  // The literal is split in two because a hex escape takes as many hex digits as follow, so \x01b
  // would be read as the single byte 0x1B.
  EXPECT_EQ(selfshow(hand("[a\x01" "b]")), "[a" + one + "b]");
  // Newlines and NUL bytes are swapped first: the newline has no name.
  EXPECT_EQ(selfshow(hand(std::string("[a\0b]", 5))), "[ab]");
  EXPECT_EQ(selfshow(hand("[a\nb]")), "[a" + nul + "b]");
  // A string may show at most 999 bytes with its brackets: 997 letters just fit, and one more
  // gives ().
  EXPECT_EQ(selfshow(hand("[" + std::string(997, 'a') + "]")), "[" + std::string(997, 'a') + "]");
  EXPECT_EQ(selfshow(hand("[" + std::string(998, 'a') + "]")), "()");
  // The limit applies to the text after bytes are replaced by their names. This count of names is
  // the smallest whose total exceeds 999 bytes, although the raw leaf is much shorter.
  std::string names = "[" + std::string(999 / one.size() + 1, '\x01') + "]";
  EXPECT_EQ(selfshow(hand(names)), "()");
  EXPECT_EQ(selfshow(hand("[" + std::string(100000, 'a') + "]")), "()");
  EXPECT_EQ(selfshow(hand("\x01")), "()");
  EXPECT_EQ(selfshow(hand("\xC3")), "()");
  EXPECT_EQ(selfshow(hand(std::string("(b)\0\0\0", 6))), "()");
  EXPECT_EQ(selfshow(hand(std::string(" \0\0\0\0\0\0\0\0", 9))), "()");
  EXPECT_EQ(selfshow(selftree("((\\ x) x)")), "(\\x x)");
  EXPECT_EQ(selfshow(selftree("([ab] [c])")), "([ab] [c])");
  EXPECT_EQ(selfshow(selfpair(hand("g"), hand(std::string("(a)\0", 4)))), "(g ())");
}

TEST(SelfText, Hexadecimal) {
  EXPECT_EQ(selfhexa(hand("AB")), "4142");
  EXPECT_EQ(selfhexa(selftree("((g a) b)")), "(67 61 62)");
  // Hexadecimal output puts blanks between the leaves even where selftext would write KK without
  // one, since digits of neighbouring leaves could not be told apart.
  EXPECT_EQ(selfhexa(selftree("(K K)")), "(4B 4B)");
  EXPECT_EQ(selfhexa(hand("")), "()");
  EXPECT_EQ(selfhexa(selfbina(hand(""), hand("a"), hand("b"))), "(() 61 62)");
  EXPECT_EQ(selfhexa(hand("\xFF\x01")), "FF01");
}

TEST(SelfText, DeepAndLongTerms) {
  const int n = 300000;
  hand list("K");
  hand cell = selftree("(J K)");
  for (int i = 0; i < n; ++i) list = selfpair(cell, list);
  std::string t = selftext(list);
  EXPECT_EQ(t.size(), size_t(5 * (n - 1) + 3));  // the last cell juxtaposes: JKK
  EXPECT_EQ(t.substr(0, 8), "(JK (JK ");
  // The n-1 openings "(JK " take four bytes each, so this position is the start of the last one,
  // followed by JKK and the first closing parenthesis.
  EXPECT_EQ(t.substr(4 * (n - 1) - 4, 8), "(JK JKK)");
  // The 999-byte limit holds for a string leaf, not for a whole term, so this text of about 1.5
  // million bytes is shown in full.
  EXPECT_EQ(selfshow(list), t);
  hand app("g");
  for (int i = 0; i < n; ++i) app = selfpair(app, hand("a"));
  std::string a = selfshow(app);
  // The text is "(g", then two bytes for each argument, then the closing parenthesis: 2n+3. In
  // hexadecimal an argument takes three bytes and the head one more, hence 3n+4.
  EXPECT_EQ(a.size(), size_t(2 * n + 3));
  EXPECT_EQ(a.substr(0, 6), "(g a a");
  EXPECT_EQ(selfhexa(app).size(), size_t(3 * n + 4));
}

using SelfRewrite = SelfOath;

// Every application node of q is new, every leaf the one of p.
void expectrebuilt(const hand& p, const hand& q) {
  // An explicit stack replaces recursion. The walk follows the shape of p and takes b apart
  // wherever a is an application, so q must have an application there too.
  std::vector<std::pair<hand, hand>> todo{{p, q}};
  while (!todo.empty()) {
    auto [a, b] = todo.back();
    todo.pop_back();
    if (a.u()) {
      EXPECT_EQ(a, b);
      continue;
    }
    EXPECT_NE(a, b);
    todo.push_back({a.q(), b.q()});
    todo.push_back({a.r(), b.r()});
  }
}

TEST_F(SelfRewrite, QuotesBecomeTheirTextAndValue) {
  struct Case {
    const char* term;
    const char* result;
  } cases[] = {
      {"(` x)", "((V [x]) x)"},
      {"(g (` (h y)))", "(g ((V [(h y)]) (h y)))"},
      {"(` (` x))", "((V [`x]) ((V [x]) x))"},
      {"((` a) (` b))", "(((V [a]) a) ((V [b]) b))"},
  };
  // The string holds the text of the argument before rewriting, while the value beside it is
  // rewritten: (` (` x)) quotes `x and then holds ((V [x]) x).
  for (auto& c : cases) EXPECT_EQ(selfdump(selfquot(selftree(c.term))), c.result) << c.term;
  hand p = selftree("((\\ foo) (bar ((baz 1) [s])))");  // undefined names: nothing is analysed
  hand q = selfquot(p);
  EXPECT_TRUE(selfsame(p, q));
  expectrebuilt(p, q);
  EXPECT_EQ(q.n->head >> 56, 0u);
}

TEST_F(SelfRewrite, PairPatterns) {
  hand p = selftree("((({ (p q)) e) b)");
  hand r = selfpatt(p);
  // The second key q first holds the whole pair e. Then p is bound to (q K), and only after that
  // is q rebound to (q H); in the opposite order p would be taken from the second part instead of
  // the pair.
  EXPECT_EQ(selfdump(r), "((({ q) e) ((({ p) (q K)) ((({ q) (q H)) b)))");
  hand key = p.q().q().r();
  EXPECT_EQ(r.q().q().r(), key.r());
  EXPECT_EQ(r.r().q().q().r(), key.q());
  EXPECT_EQ(r.q().r(), p.q().r());
  EXPECT_EQ(r.r().r().r(), p.r());
  EXPECT_EQ(r.r().q().r().q(), r.r().r().q().r().q());  // one leaf Y for both parts
  // Y is written as y is, so that renaming the key [+] renames it too.
  EXPECT_EQ(selfdump(selfpatt(selftree("((({ (a [+])) e) b)"))),
            "((({ [+]) e) ((({ a) ([+] K)) ((({ [+]) ([+] H)) b)))");
  // Bottom-up: a pattern in the bound expression is expanded too.
  EXPECT_EQ(selfdump(selfpatt(selftree("((({ x) ((({ (a b)) e) c)) x)"))),
            "((({ x) ((({ b) e) ((({ a) (b K)) ((({ b) (b H)) c)))) x)");
  // These stay as they are: 5 is not a name, (q r) is not a leaf, p alone is no pair, and a lambda
  // pattern is not a let. The application nodes are still rebuilt.
  for (const char* same : {"((({ (p 5)) e) b)", "((({ (p (q r))) e) b)", "((({ p) e) b)", "(((\\ (p q)) e) b)"}) {
    hand t = selftree(same);
    hand u = selfpatt(t);
    EXPECT_TRUE(selfsame(t, u)) << same;
    expectrebuilt(t, u);
  }
}

TEST_F(SelfRewrite, KeysAndGlobalNames) {
  hand p = selftree("((\\ foo) ((\\ x) foo))");
  EXPECT_EQ(listshow(selfkeyn(p)), "(foo)");
  EXPECT_EQ(listshow(selfkeyl(p)), "(x)");
  EXPECT_EQ(listshow(selfkeyn(hand("foo"))), "()");
  EXPECT_EQ(listshow(selfkeyl(hand("x"))), "()");
  hand lets = selftree("((({ zz) ((({ (ab cd)) e) b)) ((\\ y) ((\\ _q) y)))");
  // Names longer than one byte go to selfkeyn and single letters to selfkeyl. The parts of the
  // pair pattern (ab cd) appear in neither list, and the names come out in byte order, _q before
  // zz although zz is met first.
  EXPECT_EQ(listshow(selfkeyn(lets)), "(_q zz)");
  EXPECT_EQ(listshow(selfkeyl(lets)), "(y)");
  hand g = selftree("((\\ x) ((plus x) K))");
  EXPECT_EQ(listshow(selfglob(g)), "(K plus)");
  EXPECT_EQ(selfglob(g).q(), g.r().r());  // the leaf itself heads the list
  hand other = selftree("((((({ y) 12) [s]) }) ((a_b 0) (\\ \x01)))");
  EXPECT_EQ(listshow(selfglob(selfpair(other, hand(")plus")))), "(\x01 a_b })");
}

TEST_F(SelfRewrite, ReplaceNames) {
  hand p = selftree("((\\ foo) (foo food))");
  hand x("x");
  hand r = selfrepl(p, x, "foo");
  // A leaf is replaced only when its whole text matches, so food stays. The binder key is renamed
  // along with its uses, and both become the given node x.
  EXPECT_EQ(selfdump(r), "((\\ x) (x food))");
  EXPECT_EQ(r.q().r(), x);
  EXPECT_EQ(r.r().q(), x);
  EXPECT_EQ(r.r().r(), p.r().r());
  expectrebuilt(p, selfrepl(p, x, "none"));
}

TEST_F(SelfRewrite, FirstBadBinder) {
  hand none = selfbadk(selftree("((g a) (h b))"));
  // An empty leaf means that no bad binder was found, so callers can test the result with u().
  EXPECT_TRUE(none.u());
  EXPECT_EQ(none.nodetext(), "");
  hand pat = selftree("((\\ (p q)) b)");
  EXPECT_EQ(selfbadk(pat), pat);
  hand g = selftree("(g ((\\ 5) b))");
  EXPECT_EQ(selfbadk(g), g.r());
  hand two = selftree("(((\\ 5) b) ((\\ 6) c))");
  EXPECT_EQ(selfbadk(two), two.q());
  hand let = selftree("((({ 5) e) b)");
  EXPECT_EQ(selfbadk(let), let);
  hand inner = selftree("((({ x) ((\\ 5) a)) ((\\ 6) c))");
  // The search goes left to right and returns the whole binding term: the bound expression with
  // key 5 is found before the body with key 6.
  EXPECT_EQ(selfbadk(inner), inner.q().r());
  hand deeper = selftree("((\\ x) ((({ [+]) e) ((\\ 7) c)))");
  EXPECT_EQ(selfbadk(deeper), deeper.r().r());
  // A let may have the key [+], so the search passes over it and stops at the lambda with key 7.
  hand args = selftree("(((f ((\\ 8) a)) b) ((\\ 9) c))");
  EXPECT_EQ(selfbadk(args), args.q().q().r());
}

TEST_F(SelfRewrite, ProgramsNestedDeep) {
  const int n = 100000;
  hand lam = selftree("(` x)");
  for (int i = 0; i < n; ++i) lam = selfbina(hand("\\"), hand("foo"), lam);
  hand quoted = selfquot(lam);
  // Peels off the n lambdas one by one to reach the rewritten quote at the centre.
  for (int i = 0; i < n; ++i) quoted = quoted.r();
  EXPECT_EQ(selfdump(quoted), "((V [x]) x)");
  EXPECT_EQ(listshow(selfkeyn(lam)), "(foo)");
  EXPECT_EQ(listshow(selfglob(lam)), "(` foo)");
  hand renamed = selfrepl(lam, hand("z"), "foo");
  EXPECT_EQ(listshow(selfkeyl(renamed)), "(z)");
  EXPECT_TRUE(selfbadk(renamed).u());
  hand let("b");
  for (int i = 0; i < n; ++i) let = selftern(hand("{"), selftree("(p q)"), hand("e"), let);
  hand expanded = selfpatt(let);
  // One pattern let becomes three nested lets, so the 32 bytes compared cover a complete expansion
  // and the start of the next.
  EXPECT_EQ(selftext(expanded).substr(0, 32), "({q e ({p (q K) ({q (q H) ({q e ");
  EXPECT_EQ(selfbadk(let), let);
}

}  // namespace
