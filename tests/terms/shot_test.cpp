#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "selftree.h"
#include "terms/care.h"
#include "terms/nest.h"
#include "terms/shot.h"
#include "terms/strd.h"
#include "bytes/strn.h"

namespace {

std::string nameof(char c) { return caremapc().find(std::string(1, c))->second; }
hand N(char c) { return hand(nameof(c)); }
hand ap(hand l, hand r) { return selfpair(l, r); }
bool isname(const std::string& t) { return t.size() > 1 && caremapc().find(t) != caremapc().end(); }

// The operations as the rules define them, recursing through shotleft and
// shotrght; small values only.
hand reflist(hand p) {
  if (shotleaf(p)) return hand("K");
  return selfbina(hand("J"), reflist(shotleft(p)), reflist(shotrght(p)));
}

hand refnorm(hand p) {
  if (shotleaf(p)) return hand("[]");
  hand l = shotleft(p), r = shotflat(shotrght(p));
  if (isname(r.nodetext())) return shotflat(p);
  return ap(refnorm(l), refnorm(r));
}

// Values with spines, groups, names spelt inside a leaf, appended names and a
// raw newline.
std::vector<hand> samples() {
  std::string inside = "[x" + nameof('b') + "]";
  return {hand("[]"),
          hand("[abc]"),
          hand("[a[bc]d]"),
          hand("[[x][y]]"),
          hand("[a[x]]"),
          hand("[[x]a]"),
          hand("[[[x]]]"),
          hand("[[]]"),
          hand("[a\n]"),
          hand("[\n[y]]"),
          hand(inside),
          hand("[a" + nameof('b') + "[c]]"),
          ap(hand("[]"), hand("[]")),
          ap(hand("[ab]"), hand("[x]")),
          ap(hand("[ab]"), N('c')),
          ap(ap(hand("[ab]"), N('c')), hand("[[y]z]")),
          ap(ap(hand("[a]"), ap(hand("[]"), N('q'))), ap(hand("[x]"), hand("[]"))),
          ap(hand("[]"), ap(hand("[[x]]"), hand("[[y]]")))};
}

TEST(Shot, EmptinessAndSanity) {
  EXPECT_TRUE(shotleaf(hand("[]")));
  EXPECT_FALSE(shotleaf(hand("[a]")));
  EXPECT_FALSE(shotleaf(ap(hand("[]"), hand("[]"))));
  EXPECT_TRUE(shotsome(hand("[a]")));
  EXPECT_FALSE(shotsome(hand("[]")));
  EXPECT_TRUE(shotnull(hand("[]")));
  EXPECT_FALSE(shotnull(hand("[a]")));
  EXPECT_FALSE(shotnull(hand("0")));
  EXPECT_FALSE(shotnull(ap(hand("[]"), hand("[]"))));
  EXPECT_TRUE(shotsane(ap(hand("[a]"), hand("[b]"))));
  EXPECT_FALSE(shotsane(hand("0")));
  EXPECT_FALSE(shotsane(ap(hand("x"), hand("[b]"))));
  EXPECT_TRUE(strdsane(hand("[ab]")));
  EXPECT_FALSE(strdsane(hand("x")));
}

TEST(Shot, FailedAssertions) {
  EXPECT_DEATH(shotmust(hand("0")), "Assertion failed: shotsane\\(p\\)");
  EXPECT_DEATH(shotleaf(hand("0")), "Assertion failed: shotsane\\(p\\)");
  EXPECT_DEATH(shotflat(ap(hand("x"), hand("[b]"))), "Assertion failed: shotsane\\(p\\)");
  EXPECT_DEATH(shotless(hand("[a]"), hand("0")), "Assertion failed: shotsane\\(p\\)");
  EXPECT_DEATH(shotsett(0, hand("0"), hand("[a]")), "Assertion failed: shotsane\\(p\\)");
  EXPECT_DEATH(shotleft(hand("[]")), "Assertion failed: !shotleaf\\(p\\)");
  EXPECT_DEATH(shotrght(hand("[]")), "Assertion failed: !shotleaf\\(p\\)");
  EXPECT_DEATH(strdchar(hand("0")), "Assertion failed: strdsane\\(p\\)");
}

TEST(Shot, LeftAndRight) {
  EXPECT_EQ(shotleft(hand("[abc]")).nodetext(), "[ab]");
  EXPECT_EQ(shotrght(hand("[abc]")).nodetext(), nameof('c'));
  EXPECT_EQ(shotleft(hand("[a[bc]]")).nodetext(), "[a]");
  EXPECT_EQ(shotrght(hand("[a[bc]]")).nodetext(), "[bc]");
  EXPECT_EQ(shotleft(hand("[a]")).nodetext(), "[]");
  // A raw newline comes back as its own spelling.
  EXPECT_EQ(shotrght(hand("[a\n]")).nodetext(), "[p]");
  // An application gives its stored children, not copies.
  hand l("[a]"), r("[x]");
  hand p = ap(l, r);
  EXPECT_EQ(shotleft(p), l);
  EXPECT_EQ(shotrght(p), r);
  hand leaf("[ab]");
  EXPECT_NE(shotleft(leaf), leaf);
}

TEST(Shot, FlatAndText) {
  hand leaf("[a" + nameof('b') + "]");
  EXPECT_EQ(shotflat(leaf), leaf);  // a name inside a leaf's own text stays
  EXPECT_EQ(shotflat(ap(hand("[]"), N('a'))).nodetext(), "[a]");
  EXPECT_EQ(shotflat(ap(hand("[a]"), hand("[]"))).nodetext(), "[a[]]");
  // An appended application whose flat text is a name folds too; a name
  // appended inside an appended group is folded there, and the group kept.
  hand built = ap(ap(ap(hand("[]"), hand("[[]]")), hand("[[][]]")), hand("[[]]"));
  ASSERT_EQ(shotflat(built).nodetext(), nameof('a'));
  EXPECT_EQ(shotflat(ap(hand("[x]"), built)).nodetext(), "[xa]");
  EXPECT_EQ(shotflat(ap(hand("[]"), ap(hand("[]"), N('a')))).nodetext(), "[[a]]");
  EXPECT_EQ(shottext(hand("[]")), "");
  EXPECT_EQ(shottext(ap(hand("[ab]"), hand("[c]"))), "ab[c]");
  EXPECT_EQ(shottext(ap(ap(hand("[ab]"), N('c')), hand("[[y]z]"))), "abc[[y]z]");
  std::string nul("a\0b", 3);
  hand made = shotmake(nul);
  EXPECT_EQ(made.nodetext(), "[" + nul + "]");
  EXPECT_EQ(shottext(ap(made, N('\0'))), nul + std::string(1, '\0'));
}

TEST(Shot, Order) {
  struct {
    hand p, q;
    bool less;
  } cases[] = {
      {hand("[a]"), hand("[b]"), true},
      {hand("[a]"), hand("[a]"), false},
      {hand("[b]"), hand("[a]"), false},
      {hand("[[p]]"), hand("[a]"), true},   // "[" sorts before a
      {hand("[a]"), hand("[ab]"), true},    // a proper prefix first
      {hand("[\x7f]"), hand("[\x80]"), true},  // bytes unsigned
      {ap(hand("[]"), N('b')), hand("[a]"), false},  // compared flat: b against a
      {ap(hand("[]"), N('a')), hand("[b]"), true},
  };
  for (auto& c : cases) {
    EXPECT_EQ(shotless(c.p, c.q), c.less) << selfdump(c.p) << " " << selfdump(c.q);
    EXPECT_EQ(shotgteq(c.p, c.q), !c.less);
  }
}

TEST(Shot, CountAndSize) {
  struct {
    hand p;
    int64_t count, size;
  } cases[] = {
      {hand("[]"), 0, 2},
      {hand("[a[bc]d]"), 3, 8},
      {ap(ap(hand("[ab]"), hand("[x]")), hand("[y]")), 4, 10},
      {hand("[(a)]"), 3, 5},
      {hand("[a(b]"), 3, 5},
      {hand("[{[}]]"), 2, 6},
      {ap(hand("[ab]"), hand("[c]")), 3, 7},
      // An appended name counts its whole length, not one byte.
      {ap(hand("[]"), N('a')), 1, int64_t(2 + nameof('a').size())},
  };
  for (auto& c : cases) {
    EXPECT_EQ(shotlong(c.p), c.count) << selfdump(c.p);
    EXPECT_EQ(shotsize(c.p), c.size) << selfdump(c.p);
  }
  // Leaves too long for the length cache are measured by their text.
  std::string big(100000, 'a');
  hand longs = ap(hand("[" + big + "]"), hand("[" + big + "[]]"));
  EXPECT_EQ(shotsize(longs), 200006);
  EXPECT_EQ(shotlong(longs), 100001);
  for (auto& c : cases) EXPECT_EQ(shotbulk(c.p, 1000), uint64_t(c.size)) << selfdump(c.p);
  EXPECT_EQ(shotbulk(longs, 1 << 20), 200006u);
}

// A value appended to itself 62 times is a tree of 63 nodes and about 2^64
// bytes: the bound stops counting soon after the limit it was given.
TEST(Shot, BulkStopsPastItsLimit) {
  hand p("[ab]");
  for (int i = 0; i < 62; ++i) p = ap(p, p);
  uint64_t most = uint64_t(1) << 40;
  uint64_t bulk = shotbulk(p, most);
  EXPECT_GT(bulk, most);
  EXPECT_LT(bulk, 2 * most);
}

TEST(Shot, Flip) {
  EXPECT_EQ(shotflip(hand("[ab[cd]e]")).nodetext(), "[e[cd]ba]");
  EXPECT_EQ(shotflip(hand("[[a[b]]c]")).nodetext(), "[c[a[b]]]");
  hand empty("[]");
  hand flipped = shotflip(empty);
  EXPECT_EQ(flipped.nodetext(), "[]");
  EXPECT_NE(flipped, empty);
  EXPECT_EQ(shotflip(ap(hand("[ab]"), N('c'))).nodetext(), "[cba]");
}

TEST(Shot, Replace) {
  hand r("[abc]"), x("[x]");
  EXPECT_EQ(shottext(shotsett(0, x, r)), "[x]bc");
  hand last = shotsett(-1, x, r);
  EXPECT_EQ(selfdump(last), "([ab] [x])");
  EXPECT_EQ(last.r(), x);
  EXPECT_EQ(selfdump(shotsett(-3, x, r)), selfdump(shotsett(0, x, r)));
  EXPECT_EQ(selfdump(shotsett(0, x, r)), "((([] [x]) " + nameof('b') + ") " + nameof('c') + ")");
  for (int64_t a : {3, -4, 100}) EXPECT_EQ(shotsett(a, x, r).nodetext(), "Z") << a;
  for (int64_t a : {0, -1, 1}) EXPECT_EQ(shotsett(a, x, hand("[]")).nodetext(), "Z") << a;
  // Along a spine the stored sides come back as they are.
  hand y("[y]"), ab("[ab]");
  hand spine = ap(ap(ab, hand("[x]")), y);
  hand one = shotsett(1, hand("[q]"), spine);
  EXPECT_EQ(selfdump(one), "((([a] [q]) [x]) [y])");
  EXPECT_EQ(one.r(), y);
  hand three = shotsett(-2, hand("[q]"), spine);
  EXPECT_EQ(selfdump(three), "(([ab] [q]) [y])");
  EXPECT_EQ(three.q().q(), ab);
}

TEST(Shot, TreeView) {
  EXPECT_EQ(selfdump(shotlist(hand("[]"))), "K");
  EXPECT_EQ(selfdump(shotlist(ap(hand("[]"), hand("[]")))), "((J K) K)");
  EXPECT_EQ(selfdump(shotlist(hand("[[]]"))), "((J K) K)");
  for (const hand& p : samples()) EXPECT_EQ(selfdump(shotlist(p)), selfdump(reflist(p))) << selfdump(p);
  // Every cell has leaves of its own.
  hand v = shotlist(hand("[[][]]"));
  EXPECT_NE(v.q().q(), v.q().r().q().q());
  EXPECT_NE(v.r(), v.q().r().r());
}

TEST(Shot, NormalForm) {
  hand ab("[ab]");
  EXPECT_EQ(shotnorm(ab), ab);
  hand xa("[[x]a]");
  EXPECT_EQ(shotnorm(xa), xa);
  EXPECT_EQ(selfdump(shotnorm(hand("[a[x]]"))), "([a] [x])");
  EXPECT_EQ(selfdump(shotnorm(hand("[[x]]"))), "([] [x])");
  hand empty("[]");
  EXPECT_NE(shotnorm(empty), empty);
  // A stored right side that is its own normal form is kept.
  hand x("[x]");
  hand n = shotnorm(ap(ab, x));
  EXPECT_EQ(n.q(), ab);
  EXPECT_EQ(n.r(), x);
  for (const hand& p : samples()) EXPECT_EQ(selfdump(shotnorm(p)), selfdump(refnorm(p))) << selfdump(p);
}

TEST(Shot, OneCharacter) {
  struct {
    hand p;
    char c;
  } cases[] = {
      {hand("[]"), '!'},          {hand("[a]"), 'a'},      {hand("[abc]"), 'a'},
      {hand("[[p]]"), '\n'},      {hand("[[q]x]"), '['},   {hand("[[r]]"), ']'},
      {hand("[[x]]"), '!'},       {hand("[[pq]]"), '\n'},  {ap(hand("[]"), N('a')), 'a'},
      {hand("[\n]"), '\n'},       {hand("[" + nameof('a') + "]"), '!'},
  };
  for (auto& c : cases) EXPECT_EQ(strdchar(c.p), c.c) << selfdump(c.p);
}

TEST(Shot, Naturals) {
  EXPECT_EQ(shotstrn(hand("[]")), "");
  // [[][]]: all but the last is [[]] (1), the last [] (0): pair(1, 0) = 3.
  EXPECT_TRUE(strnsame(shotstrn(hand("[[][]]")), strnaddn("", 3)));
  // The inverse of the tree of a natural, whatever the value's spelling.
  for (int64_t i = 0; i < 200; ++i) {
    std::string x = strnaddn("", i);
    hand v = nestnode(x);
    EXPECT_TRUE(strnsame(shotstrn(v), x)) << i;
    EXPECT_TRUE(strnsame(shotstrn(shotflat(v)), x)) << i;
  }
  // A character stands for the tree of its name.
  EXPECT_TRUE(strnsame(shotstrn(hand("[a]")), shotstrn(ap(hand("[]"), N('a')))));
}

// Long and deep values go through every operation without native recursion
// (the default stack) and in linear time; the timed figures are in the
// benchmark bench/shot.cpp.
TEST(Shot, LongAndDeep) {
  const int64_t n = 100000;
  hand spine("[]");
  for (int64_t i = 0; i < n; ++i) spine = ap(spine, i % 2 ? N('a') : hand("[b]"));
  std::string flat = shotflat(spine).nodetext();
  EXPECT_EQ(flat.size(), size_t(n / 2 * 4 + 2));
  EXPECT_EQ(flat.substr(0, 6), "[[b]a[");
  EXPECT_EQ(shotlong(spine), n);
  EXPECT_EQ(shotsize(spine), 2 + n / 2 * 3 + n / 2 * int64_t(nameof('a').size()));
  EXPECT_EQ(shotnorm(spine).nodetext(), flat);
  EXPECT_EQ(strdchar(spine), '!');

  std::string groups(size_t(n) * 2, ']');
  for (int64_t i = 0; i < n; ++i) groups[size_t(2 * i)] = '[';
  hand wide("[" + groups + "]");
  hand view = shotlist(wide);
  int64_t cells = 0;
  for (hand c = view; c.p(); c = c.q().r()) ++cells;
  EXPECT_EQ(cells, n);
  EXPECT_EQ(shotflip(wide).nodetext(), wide.nodetext());
  hand first = shotsett(0, hand("[x]"), wide);
  EXPECT_EQ(shottext(first), "[x]" + groups.substr(2));
  hand lastnorm = shotnorm(wide);
  int64_t depth = 0;
  for (hand c = lastnorm; c.p(); c = c.q()) ++depth;
  EXPECT_EQ(depth, n);

  std::string deep = std::string(size_t(n), '[') + "x" + std::string(size_t(n), ']');
  hand nest(deep);
  EXPECT_EQ(shotlong(nest), 1);
  EXPECT_EQ(shotflip(nest).nodetext(), deep);
  hand normal = shotnorm(nest);
  depth = 0;
  for (hand c = normal; c.p(); c = c.r()) ++depth;
  EXPECT_EQ(depth, n - 1);
  hand deepview = shotlist(nest);
  EXPECT_TRUE(deepview.p());
}

// A cut can leave a leaf whose brackets do not balance. Each operation reads
// it as the balanced leaf in which every bracket without partner is spelt
// out ("[q]", "[r]"), and balanced texts are read as before.
TEST(Shot, UnbalancedLeaves) {
  struct {
    const char* cut;
    const char* spelt;
  } cases[] = {
      {"[b]c]", "[b[r]c]"},       {"[a[b]", "[a[q]b]"},        {"[]]]]", "[[r][r][r]]"},
      {"[[[[]", "[[q][q][q]]"},   {"[][]", "[[r][q]]"},        {"[]a]", "[[r]a]"},
      {"[[a]]b[[c]", "[[a][r]b[q][q]c]"},
  };
  for (auto& c : cases) {
    hand cut(c.cut), spelt(c.spelt);
    EXPECT_FALSE(shotleaf(cut)) << c.cut;
    EXPECT_EQ(selfdump(shotlist(cut)), selfdump(shotlist(spelt))) << c.cut;
    EXPECT_EQ(selfdump(shotlist(cut)), selfdump(reflist(cut))) << c.cut;
    hand app = ap(cut, hand("[x]"));
    EXPECT_EQ(selfdump(shotlist(app)), selfdump(reflist(app))) << c.cut;
    EXPECT_EQ(shotlong(cut), shotlong(spelt)) << c.cut;
    EXPECT_EQ(selfdump(shotnorm(cut)), selfdump(refnorm(cut))) << c.cut;
    EXPECT_EQ(selfdump(shotnorm(app)), selfdump(refnorm(app))) << c.cut;
    EXPECT_EQ(shotflip(cut).nodetext(), shotflip(spelt).nodetext()) << c.cut;
    EXPECT_EQ(strdchar(cut), strdchar(spelt)) << c.cut;
    for (int64_t a = -shotlong(cut); a < shotlong(cut); ++a)
      EXPECT_EQ(selfdump(shotlist(shotsett(a, hand("[z]"), cut))),
                selfdump(shotlist(shotsett(a, hand("[z]"), spelt))))
          << c.cut << " " << a;
  }
  EXPECT_EQ(careback("[]]"), "[r]");
  EXPECT_EQ(caredrop("[]]"), "[]");
  EXPECT_EQ(careback("[a[]"), "[q]");
  EXPECT_EQ(caredrop("[a[]"), "[a]");
}

// The backward scan of carelast and the forward pairing of caremate agree on
// every interior of up to eight bytes of "[", "]" and a character.
TEST(Shot, LastElementMatchesPairing) {
  const char alphabet[] = "[]a";
  for (int len = 1; len <= 8; ++len) {
    int total = 1;
    for (int k = 0; k < len; ++k) total *= 3;
    for (int code = 0; code < total; ++code) {
      std::string t = "[";
      for (int k = 0, c = code; k < len; ++k, c /= 3) t += alphabet[c % 3];
      t += "]";
      std::vector<int64_t> mate = caremate(t);
      int64_t last = 1;
      for (int64_t i = 1; i < int64_t(t.size()) - 1; i = mate[size_t(i)] + 1) last = i;
      ASSERT_EQ(carelast(t), last) << t;
    }
  }
}

}  // namespace
