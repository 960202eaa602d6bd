#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "reader/pars.h"

namespace {

std::string list(const bust& u) {
  std::string out;
  for (int64_t p : u) out += (out.empty() ? "" : " ") + std::to_string(p);
  return out;
}

TEST(Pars, TopLevelCuts) {
  EXPECT_EQ(list(parscuts("a+b", "+")), "1");
  EXPECT_EQ(list(parscuts("(a+b)+c", "+")), "5");
  EXPECT_EQ(list(parscuts("[+]+c", "+")), "3");
  EXPECT_EQ(list(parscuts("x{a;b};y", ";\\{")), "1 6");
  EXPECT_EQ(list(parscuts("", "+")), "");
  EXPECT_EQ(list(parscuts("[a)(]{(})}(a,b),c", ",")), "15");

  EXPECT_EQ(parsfind(0, "g!x", "!\"$`~"), 1);
  EXPECT_EQ(parsfind(0, "(a!b)", "!\"$`~"), -1);
  EXPECT_EQ(parsfind(2, "a,b,c", ","), 3);
  EXPECT_EQ(parsfind(0, "[,]{,}(,),", ","), 9);
  EXPECT_EQ(parsfind(9, "a,b", ","), -1);

  std::vector<std::string> cons = parscons("a", {"b", "c"});
  EXPECT_EQ(cons, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(Pars, PositionListPieces) {
  std::vector<int64_t> gaps;
  bust u;
  EXPECT_EQ(busthead(u, "abc"), "abc");
  span whole = spanmake("abc", gaps);
  EXPECT_EQ(bustrest(u, whole).text, "abc");
  EXPECT_TRUE(bustnone(u));

  u = {0};
  EXPECT_EQ(busthead(u, "+b"), "");
  EXPECT_EQ(bustpops(u, "+b"), "b");
  EXPECT_TRUE(bustnone(u));
  u = {1};
  EXPECT_EQ(bustpops(u, "a+"), "");

  span abc = spanmake("a;b;c", gaps);
  u = {1, 3};
  EXPECT_EQ(bustrest(u, abc).text, "c");
  EXPECT_EQ(bustcuta(u, abc).text, "b");
  EXPECT_EQ(list(u), "1");
  EXPECT_EQ(bustcuta(u, abc).text, "a");
  EXPECT_FALSE(bustsome(u));

  span wing = spanmake("x{v}y", gaps);
  u = {1};
  EXPECT_EQ(bustrest(u, wing).text, "y");
  EXPECT_EQ(bustspan(u, wing).text, "v");
  EXPECT_EQ(bustcuta(u, wing).text, "x");

  // A piece between two wings starts after the first wing's "}".
  span two = spanmake("a{b}c{d}e", gaps);
  u = {1, 5};
  EXPECT_EQ(bustrest(u, two).text, "e");
  EXPECT_EQ(bustspan(u, two).text, "d");
  EXPECT_EQ(bustcuta(u, two).text, "c");
  EXPECT_EQ(bustspan(u, two).text, "b");

  EXPECT_EQ(bustsecd(bust{-1, 3}, 7), 3);
  EXPECT_EQ(bustsecd(bust{3}, 7), 7);
  EXPECT_DEATH(bustsecd(bust{}, 7), "r!=u.end\\(\\)");
}

}  // namespace
