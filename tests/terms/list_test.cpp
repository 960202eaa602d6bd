/*
 * Checks ordered lists without duplicates, in which q() is the head and r() the rest, and then the
 * merge sort on vectors. List operations return a list and leave their inputs as they were,
 * reusing cells and heads where they can. Equality of hands means the same node, so those checks
 * are about sharing, while listshow is used to compare contents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terms/list.h"
#include "terms/sort.h"

namespace {

// The names may come in any order, since listputs finds the place of each.
hand listof(const std::vector<std::string>& names) {
  hand q = listnull();
  for (const std::string& s : names) q = listputs(q, hand(s));
  return q;
}

TEST(List, SizeShowAndOrder) {
  EXPECT_EQ(listsize(listnull()), 0);
  EXPECT_EQ(listshow(listnull()), "()");
  hand x("x");
  hand u = listunit(x);
  EXPECT_EQ(listsize(u), 1);
  EXPECT_EQ(u.q(), x);
  EXPECT_EQ(listshow(listof({"c", "a", "b"})), "(a b c)");
  // Unsigned byte order: capitals, then "_", then small letters, then high bytes.
  EXPECT_EQ(listshow(listof({"a", "Z", "\xff", "_", "ab"})), "(Z _ a ab \xff)");
}

TEST(List, PutsSharesAndKeeps) {
  hand e = listnull();
  hand b("b");
  hand one = listputs(e, b);
  EXPECT_EQ(one.q(), b);
  EXPECT_EQ(one.r(), e);

  hand ac = listof({"a", "c"});
  hand abc = listputs(ac, hand("b"));
  EXPECT_EQ(listshow(abc), "(a b c)");
  EXPECT_EQ(abc.q(), ac.q());
  EXPECT_EQ(abc.r().r(), ac.r());  // the cell of c is shared

  hand ab = listof({"a", "b"});
  // The new leaf is a different node with the same text, so duplicates are recognised by text, and
  // the list itself comes back.
  EXPECT_EQ(listputs(ab, hand("b")), ab);
  EXPECT_EQ(listputs(ab, hand("a")), ab);
}

TEST(List, JoinSharesHeadsAndTails) {
  hand ac = listof({"a", "c"});
  hand bc = listof({"b", "c"});
  // The merge takes a from the first list and b from the second. Both have c, which is kept once.
  hand j = listjoin(ac, bc);
  EXPECT_EQ(listshow(j), "(a b c)");
  EXPECT_EQ(j.q(), ac.q());
  EXPECT_EQ(j.r().q(), bc.q());
  EXPECT_EQ(j.r().r().q(), ac.r().q());  // equal heads keep the first list's node
  hand e = listnull();
  EXPECT_EQ(listjoin(e, bc), bc);
  EXPECT_EQ(listjoin(bc, e), bc);
  hand a = listof({"a"});
  hand de = listof({"d", "e"});
  EXPECT_EQ(listjoin(a, de).r(), de);  // the rest of the longer list is shared whole
}

TEST(List, HaveAndDrop) {
  hand ac = listof({"a", "c"});
  // The absent names cover both ways to miss: b falls between two members and d lies past the
  // last.
  EXPECT_FALSE(listhave(ac, hand("b")));
  EXPECT_TRUE(listhave(ac, hand("c")));
  EXPECT_TRUE(listhave(ac, hand("a")));
  EXPECT_FALSE(listhave(ac, hand("d")));
  EXPECT_FALSE(listhave(listnull(), hand("a")));

  hand abc = listof({"a", "b", "c"});
  hand d = listdrop(abc, hand("b"));
  EXPECT_EQ(listshow(d), "(a c)");
  // Dropping b makes a new cell for a and reuses the cell of c behind it.
  EXPECT_EQ(d.r(), abc.r().r());
  // With nothing to remove, the same list is returned; removing the head just gives the rest.
  EXPECT_EQ(listdrop(ac, hand("b")), ac);
  EXPECT_EQ(listdrop(abc, hand("a")), abc.r());
}

TEST(List, LongListsNeedNoRecursion) {
  hand q = listnull();
  hand r = listnull();
  const int n = 200000;
  // Built from the back so that each insertion goes in front.
  for (int i = n; i-- > 0;) {
    char buf[16];
    snprintf(buf, sizeof buf, "a%07d", i);
    std::string s(buf);
    // Digits become letters from a to j, so 123456 turns from a0123456 into aabcdefg, the name
    // dropped below. Zero padding and this mapping keep byte order equal to number order.
    for (char& c : s) if (c >= '0' && c <= '9') c = char('a' + (c - '0'));
    (i % 2 ? q : r) = listputs(i % 2 ? q : r, hand(s));
  }
  // Odd and even numbers sit in different lists, so the merge has to switch lists at every step
  // through 200000 names.
  hand j = listjoin(q, r);
  EXPECT_EQ(listsize(j), n);
  // "zz" sorts after all the names, so the insertion has to pass the whole list.
  EXPECT_EQ(listsize(listputs(j, hand("zz"))), n + 1);
  EXPECT_EQ(listsize(listdrop(j, hand("aabcdefg"))), n - 1);  // 0123456
}

bool lessthan(const std::string& a, const std::string& b) { return a < b; }
// Compares the first byte only, so "b1" and "b2" count as equal and their digits reveal whether
// the original order survived.
bool firstlteq(const std::string& a, const std::string& b) { return a[0] <= b[0]; }

TEST(Sort, MergeSort) {
  std::vector<std::string> none;
  sortvect(none, lessthan);
  EXPECT_TRUE(none.empty());
  std::vector<std::string> one{"x"};
  sortvect(one, lessthan);
  EXPECT_EQ(one, std::vector<std::string>{"x"});
  std::vector<std::string> k{"d", "b", "e", "a", "c", "b"};
  sortvect(k, lessthan);
  EXPECT_EQ(k, (std::vector<std::string>{"a", "b", "b", "c", "d", "e"}));
  // With less-or-equal the order of equal keys is kept.
  std::vector<std::string> s{"b1", "a1", "b2", "a2", "b3"};
  sortvect(s, firstlteq);
  EXPECT_EQ(s, (std::vector<std::string>{"a1", "a2", "b1", "b2", "b3"}));
  std::vector<std::string> j(2), m(3, "x");
  // The two vectors must have equal sizes, here 2 and 3. The next call passes that check but asks
  // for 2 + 2 = 4 elements out of 3.
  EXPECT_DEATH(sortmerg(j, m, lessthan, 0, 2), "Assertion failed: j.size\\(\\)==k.size\\(\\)");
  EXPECT_DEATH(sortmerg(m, m, lessthan, 2, 2), "Assertion failed: m\\+n<=j.size\\(\\)");
}

}  // namespace
