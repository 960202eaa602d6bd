/*
 * Checks replacing a pattern in a text and undoing it from a record of bits. maskcall replaces w
 * by t, maskfind returns one bit for each place where t stands in the result, overlaps included,
 * and maskfill uses those bits to put w back only where it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "reader/mask.h"
#include "values/bits.h"

namespace {

// A bit sequence of the given bits.
std::string marks(std::vector<bool> bits) {
  // The sequence begins as the byte 1, so no bits at all is "\x01" and not an empty string.
  std::string b = "\x01";
  for (bool x : bits) bitspush(b, x);
  return b;
}

TEST(Mask, Replace) {
  EXPECT_EQ(maskcall("a.b.c", ".", "--"), "a--b--c");
  EXPECT_EQ(maskcall("ab", "", "-"), "-a-b-");
  EXPECT_EQ(maskcall("aaa", "aa", "b"), "ba");
}

TEST(Mask, MarksOfTheReplacements) {
  // A bit is 1 where the copy of t was inserted and 0 where it arose otherwise. With "a." and t
  // "aa" the result "aaa" holds t at 0, made partly from the old a, and at 1, the inserted copy,
  // hence 0 then 1.
  struct { std::string x, w, t; std::vector<bool> bits; std::string replaced; } rows[] = {
      {"a-b.c", ".", "-", {0, 1}, "a-b-c"},
      {"a.", ".", "aa", {0, 1}, "aaa"},
      {"..", ".", "aa", {1, 0, 1}, "aaaa"},
      {"abc", "", "x", {1, 1, 1, 1}, "xaxbxcx"},
      {"abc", "z", "x", {}, "abc"},
      {"xax", "a", "x", {0, 1, 0}, "xxx"},
      {"b-", "-", "ab", {1}, "bab"},
  };
  for (auto& r : rows) {
    EXPECT_EQ(maskfind(r.x, r.w, r.t), marks(r.bits)) << r.x;
    EXPECT_EQ(maskcall(r.x, r.w, r.t), r.replaced) << r.x;
    EXPECT_EQ(maskfill(r.replaced, r.w, r.t, marks(r.bits)), r.x) << r.x;
  }
}

TEST(Mask, FillWithAnEmptyPattern) {
  // An empty t stands in every gap, so "ab" needs three bits: before a, between the letters and
  // after b.
  EXPECT_EQ(maskfill("ab", "-", "", marks({1, 0, 1})), "-ab-");
  EXPECT_EQ(maskfill("", "-", "", marks({1})), "-");
  EXPECT_EQ(maskfill("ab", "-", "", marks({0, 0, 0})), "ab");
}

// maskfill undoes maskcall, also where t stands in x itself or arises across
// the edge of an inserted copy.
TEST(Mask, FillUndoesTheReplace) {
  std::mt19937 gen(3);
  auto text = [&](size_t most) {
    std::string s;
    for (size_t n = gen() % (most + 1); n > 0; n--) s += "ab."[gen() % 3];
    return s;
  };
  for (int round = 0; round < 3000; round++) {
    std::string x = text(10), w = text(2), t = text(3);
    // An empty t would end in the assertion of maskfind.
    if (w.empty() || t.empty()) continue;
    std::string m = maskfind(x, w, t);
    ASSERT_EQ(maskfill(maskcall(x, w, t), w, t, m), x) << x << " " << w << " " << t;
  }
}

TEST(MaskDeathTest, MarksThatDoNotFit) {
  EXPECT_DEATH(maskfind("a.b", ".", ""), "Assertion failed: s, ");
  EXPECT_DEATH(maskfind("a.b", ".", std::string(64, 'x')), "Assertion failed: termsane\\(t\\), ");
  // "a-b-c" holds "-" twice, so one bit is too few and three are too many.
  EXPECT_DEATH(maskfill("a-b-c", ".", "-", marks({1})), "Assertion failed: l<n, ");
  EXPECT_DEATH(maskfill("a-b-c", ".", "-", marks({1, 0, 0})), "Assertion failed: l==n, ");
  EXPECT_DEATH(maskfill("ab", "-", "", marks({1, 1})),
               "Assertion failed: cstrsize\\(p\\)\\+1==bitssize\\(u\\), ");
}

}  // namespace
