// Test helpers for terms: small terms written as text, a dump of their shape,
// and a small fixture oath of combinator-like definitions.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terms/both.h"
#include "terms/hand.h"
#include "terms/self.h"

// Items are separated by blanks; parentheses group a left-nested application
// of their items; "()" alone is the leaf "()".
inline hand selftree(const std::string& text) {
  std::vector<std::vector<hand>> groups(1);
  size_t i = 0;
  auto close = [&groups]() {
    std::vector<hand> items = groups.back();
    groups.pop_back();
    hand t = items.at(0);
    for (size_t k = 1; k < items.size(); ++k) t = selfpair(t, items[k]);
    groups.back().push_back(t);
  };
  while (i < text.size()) {
    char c = text[i];
    if (c == ' ') {
      ++i;
    } else if (c == '(' && i + 1 < text.size() && text[i + 1] == ')') {
      groups.back().push_back(hand("()"));
      i += 2;
    } else if (c == '(') {
      groups.emplace_back();
      ++i;
    } else if (c == ')') {
      close();
      ++i;
    } else {
      size_t j = i;
      while (j < text.size() && text[j] != ' ' && text[j] != '(' && text[j] != ')') ++j;
      groups.back().push_back(hand(text.substr(i, j - i)));
      i = j;
    }
  }
  EXPECT_EQ(groups.size(), 1u) << text;
  EXPECT_EQ(groups[0].size(), 1u) << text;
  return groups[0].at(0);
}

// Fully parenthesised shape of a small term, for messages and comparisons.
inline std::string selfdump(const hand& p) {
  if (p.u()) return p.nodetext();
  return "(" + selfdump(p.q()) + " " + selfdump(p.r()) + ")";
}

// The definitions the analysis consults: the lambda and let forms with three
// leading lambdas, as in the rule table, and a few combinators and names.
class SelfOath : public ::testing::Test {
 protected:
  void SetUp() override {
    oathmap& oath = bothdefs();
    oath.clear();
    const char* three = "((\\ a) ((\\ b) ((\\ c) a)))";
    const char* two = "((\\ a) ((\\ b) a))";
    const char* one = "((\\ a) a)";
    struct {
      const char* name;
      const char* body;
    } defs[] = {{"\\", three}, {"{", three}, {"K", two},   {"H", two}, {"J", three}, {"S", three},
                {"I", one},    {"V", two},   {"Z", one},   {"&", two}, {"|", two},   {"plus", two},
                {"Y", one}};
    for (auto& d : defs) oath.emplace(d.name, selftree(d.body));
  }
  void TearDown() override { bothdefs().clear(); }
};
