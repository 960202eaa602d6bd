/*
 * Exercises trees whose memory is managed by hand: leaves are C strings, records hold two
 * children, and either child may be null. Most tests read a tree from the short notation, pass it
 * to a colt function and compare the printed or returned result. Nothing here is reference
 * counted, so each tree has one owner and is released with coltfree once the checks are done.
 * Calls that must end the process run as death tests, in a child process, which leaves the
 * parent's trees usable afterwards.
 */
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "coldtree.h"
#include "terms/colt.h"

namespace {

using std::string;

// Bytes the C library's heap holds for the program, or 0 when the allocator
// in use (a sanitizer's) does not report them.
size_t heapused() {
  struct mallinfo2 m = mallinfo2();
  // A large block may be mapped on its own, and then it is counted in hblkhd and not in uordblks.
  // The sum sees the 16 MiB leaf below wherever malloc puts it.
  return m.uordblks + m.hblkhd;
}

TEST(Colt, SettingAChildFreesTheOneItReplaces) {
  char* t = coldread("(f a)");
  string big(1 << 24, 'x');
  coltsetl(t, coltleaf(big.c_str()));
  size_t before = heapused();
  // The setter returns the record it was given and must release the old left child. The freed
  // block also had a terminator and allocator overhead that big.size() leaves out, which makes
  // room for the small new leaf "g" in the comparison below.
  EXPECT_EQ(coltsetl(t, coltleaf("g")), t);
  size_t after = heapused();
  if (before) {
    EXPECT_LE(after + big.size(), before);
  }
  // Putting back the child already there keeps it.
  char* r = coltrite(t);
  coltsetr(t, r);
  // The copy is needed because a child has one owner: with the same leaf on both sides, coltfree
  // would release it twice.
  coltsetr(t, coltcopy(coltleft(t)));
  EXPECT_EQ(coldtext(t), "(g g)");
  coltsetr(t, nullptr);
  EXPECT_EQ(coltrite(t), nullptr);
  coltfree(t);
  EXPECT_DEATH(coltsetl(nullptr, nullptr), "callsane\\(u\\)");
}

TEST(Colt, LeavesAreNeverEmpty) {
  char* a = coltleaf("ab");
  // The string has five bytes, but a leaf ends at its first NUL, so only "ab" remains.
  char* b = coltstrg(string("ab\0cd", 5));
  EXPECT_STREQ(a, "ab");
  EXPECT_STREQ(b, "ab");
  coltfree(a);
  coltfree(b);
  EXPECT_DEATH(coltleaf(""), "u\\[0\\]");
  EXPECT_DEATH(coltleaf(nullptr), "u != nullptr");
  EXPECT_DEATH(coltstrg(""), "u\\[0\\]");
  // This string is not empty, yet its first byte is NUL and the leaf would be. The check therefore
  // has to look at the first byte and not at the size.
  EXPECT_DEATH(coltstrg(string("\0ab", 3)), "u\\[0\\]");
}

TEST(Colt, NodeGoesAloneAndOnlyARecord) {
  char* a = coltleaf("a");
  char* t = callmake(a, nullptr);
  // Only the record is released. Its child stays readable and still belongs to the test, which
  // frees it at the end.
  coltnode(t);
  EXPECT_STREQ(a, "a");
  EXPECT_DEATH(coltnode(a), "o->p==0");
  EXPECT_DEATH(coltnode(nullptr), "o->p==0");
  coltfree(a);
}

// A table of trees against six shape tests. The jpar column holds for ((J x) y) whatever x and y
// are, even null as in "(J . .)". "(J K K K)" fails it because one more argument puts (J K) where
// the leaf J has to be. The other columns also fix what x and y look like.
TEST(Colt, ListShapes) {
  // coltiskk, coltjpar, coltjkkk, coltjkjk, coltjjkk, coltpair
  struct Case {
    const char* tree;
    bool kk, jpar, jkkk, jkjk, jjkk, pair;
  } cases[] = {
      {"K", 1, 0, 0, 0, 0, 0},
      {"KK", 0, 0, 0, 0, 0, 0},
      {"(J K)", 0, 0, 0, 0, 0, 0},
      {"(J K K)", 0, 1, 1, 0, 0, 0},
      {"(J K (J K K))", 0, 1, 0, 1, 0, 0},
      {"(J (J K K) K)", 0, 1, 0, 0, 1, 0},
      {"(J (J K (J K K)) K)", 0, 1, 0, 0, 0, 1},
      {"(J K (J (J K K) K))", 0, 1, 0, 0, 0, 1},
      {"(J (J K K) (J K (J K K)))", 0, 1, 0, 0, 0, 1},
      {"(J (J K (J K K)) (J K (J K K)))", 0, 1, 0, 0, 0, 0},
      {"(J (J K (J K K)) H)", 0, 1, 0, 0, 0, 0},
      {"(J H K)", 0, 1, 0, 0, 0, 0},
      {"(J K K K)", 0, 0, 0, 0, 0, 0},
      {"((J K) . K)", 0, 0, 0, 0, 0, 0},
      {"(J . .)", 0, 1, 0, 0, 0, 0},
      {".", 0, 0, 0, 0, 0, 0},
  };
  for (auto& c : cases) {
    char* t = coldread(c.tree);
    EXPECT_EQ(coltiskk(t), c.kk) << c.tree;
    EXPECT_EQ(coltkval(t), c.kk) << c.tree;
    EXPECT_EQ(coltjpar(t), c.jpar) << c.tree;
    EXPECT_EQ(coltjkkk(t), c.jkkk) << c.tree;
    EXPECT_EQ(coltjkjk(t), c.jkjk) << c.tree;
    EXPECT_EQ(coltjjkk(t), c.jjkk) << c.tree;
    EXPECT_EQ(coltpair(t), c.pair) << c.tree;
    coltfree(t);
  }
}

TEST(Colt, KindOfLambdasAndLets) {
  struct Case {
    const char* tree;
    char kind;
  } cases[] = {
      {".", 'o'},          {"x", 'o'},
      {"(f x)", 'o'},      {"(\\ w b)", 'u'},
      {"(\\w v b)", 'u'},  {"(L w b)", 'o'},
      {"(. w b)", 'o'},    {"({ w e b)", 'i'},
      {"({x w e b)", 'i'}, {"(K w e b)", 'o'},
      {"((. w) e b)", 'o'}, {"(\\ w e b)", 'o'},
      {"((\\ w) b)", 'u'}, {"((f g) w b)", 'o'},
  };
  for (auto& c : cases) {
    char* t = coldread(c.tree);
    EXPECT_EQ(coltkind(t), c.kind) << c.tree;
    coltfree(t);
  }
}

TEST(Colt, SubstitutionRespectsBinders) {
  struct Case {
    const char* tree;
    const char* after;
  } cases[] = {
      {"x", "(v w)"},
      {"y", "y"},
      {"(\\ x x)", "(\\ x x)"},
      {"(\\ y x)", "(\\ y (v w))"},
      {"(\\ x (f x))", "(\\ x (f x))"},
      {"((\\ x x) x)", "(\\ x x (v w))"},
      {"({ x x x)", "({ x (v w) x)"},
      {"({ y x x)", "({ y (v w) (v w))"},
      {"(f x (g x xx) (\\ z x))", "(f (v w) (g (v w) xx) (\\ z (v w)))"},
      {"(x x)", "(v w (v w))"},
  };
  for (auto& c : cases) {
    char* v = coldread("(v w)");
    char* t = coltsubs(coldread(c.tree), v, "x");
    EXPECT_EQ(coldtext(t), c.after) << c.tree;
    // Each place has its own copy; v stays the caller's.
    std::vector<const void*> blocks = coldblocks(t);
    for (const void* p : coldblocks(v)) EXPECT_EQ(std::count(blocks.begin(), blocks.end(), p), 0);
    std::sort(blocks.begin(), blocks.end());
    // After sorting, a block that occurs twice in the tree would stand next to itself, so finding
    // no equal neighbours proves that no copy is shared.
    EXPECT_EQ(std::adjacent_find(blocks.begin(), blocks.end()), blocks.end()) << c.tree;
    coltfree(t);
    coltfree(v);
  }
  // A null value and null places.
  char* t = coltsubs(coldread("(f x .)"), nullptr, "x");
  // The tree is ((f x) .), so the place of x is the right child of the left child.
  EXPECT_EQ(callrite(callleft(t)), nullptr);
  coltfree(t);
  // The name is checked even when the tree is null, so a bad name cannot pass unnoticed.
  EXPECT_DEATH(coltsubs(nullptr, nullptr, "xy1"), "nudesane\\(nude\\)");
  EXPECT_DEATH(coltsubs(nullptr, nullptr, ""), "nudesane\\(nude\\)");
}

TEST(Colt, DeepSubstitutionTakesNoStack) {
  const int n = 1000000;
  char* t = coltleaf("x");
  // Builds a right-nested chain a million records deep. Recursion on the right child could exhaust
  // the stack in substitution, printing or release.
  for (int i = 0; i < n; ++i) t = callmake(i % 2 ? coltleaf("x") : coltleaf("f"), t);
  char* v = coltleaf("y");
  t = coltsubs(t, v, "x");
  string s = coldtext(t);
  EXPECT_EQ(std::count(s.begin(), s.end(), 'x'), 0);
  // Odd steps add an x, which makes 500000, and the innermost leaf is one more, so 500001 places
  // become y.
  EXPECT_EQ(std::count(s.begin(), s.end(), 'y'), n / 2 + 1);
  coltfree(t);
  coltfree(v);
}

// The fatal report goes to standard output; the death test reads standard error.
#define FATAL(call, text)           \
  EXPECT_DEATH(                     \
      {                             \
        dup2(2, 1);                 \
        call;                       \
      },                            \
      "QUOBFAIL: " text "\n")

// The calls with two to six arguments all report the name coltjoin, while coltarit and coltlisp
// report their own. Passing one leaf in several places is harmless here, since each call ends its
// child process and the parent frees the leaf once.
TEST(Colt, JoiningEndsTheProcess) {
  char* a = coltleaf("a");
  FATAL(coltjoin(a, a), "coltjoin");
  FATAL(coltcall(a, a), "coltjoin");
  FATAL(coltunar(a, a), "coltjoin");
  FATAL(coltbina(a, a, a), "coltjoin");
  FATAL(colttern(a, a, a, a), "coltjoin");
  FATAL(coltquat(a, a, a, a, a), "coltjoin");
  FATAL(coltquin(a, a, a, a, a, a), "coltjoin");
  FATAL(coltarit(a), "coltarit");
  FATAL(coltlisp(a), "coltlisp");
  coltfree(a);
}

}  // namespace
