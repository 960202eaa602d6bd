/*
 * Checks how arguments are taken off an applied builtin, how terms are sorted into one-letter
 * number kinds, and that the registry finds the operator builtins.
 */
#include <gtest/gtest.h>

#include <string>

#include "builtins/args.h"
#include "vals.h"

namespace {

class Args : public SelfOath {};

TEST_F(Args, SpineGivesArgumentsFirstToLast) {
  hand a("a"), b("b"), c("c"), name("strtol");
  // Index 0 is the name at the head, and 1 to 3 count in the order of application.
  hand p = name(a, b, c);
  EXPECT_EQ(argsnumb(p, 3, 0), name);
  EXPECT_EQ(argsnumb(p, 3, 1), a);
  EXPECT_EQ(argsnumb(p, 3, 2), b);
  EXPECT_EQ(argsnumb(p, 3, 3), c);
  EXPECT_EQ(argsnumb(name, 0, 0), name);
}

// A literal and its list spelling share a kind: "0012" and "(J K 01)" are both 'o'. What reads as
// no number, such as "12a", is 'w'.
TEST_F(Args, UnreadableNumbersAreIron) {
  struct {
    const char* term;
    char kind;
  } cases[] = {
      {"K", 'i'},           {"012", 'i'},          {"(J H K)", 'i'},       {"(J K (J H 5))", 'i'},
      {"0012", 'o'},        {"(J K 01)", 'o'},      {"(J K (J K (J H K)))", 'o'},
      {"12a", 'w'},         {"(J H H)", 'w'},       {"(J H (J I K))", 'w'}, {"(J K K)", 'w'},
      {"00a", 'w'},         {"(J K (J K H))", 'w'}, {"(J K (J K (J Z K)))", 'w'},
      {"H", 'w'},           {"(K I)", 'w'},
  };
  for (const auto& c : cases) EXPECT_EQ(argskind(vals(c.term)), c.kind) << c.term;
  EXPECT_EQ(argskind(vals("p:ab")), 'a');
  EXPECT_EQ(argskind(vals("r1")), 'e');
  EXPECT_EQ(argskind(hand("[ab]")), 'u');
}

// The registry holds the operator builtins with their arities, also after an
// erase.
TEST_F(Args, OperatorRowsInRegistry) {
  const struct {
    const char* name;
    int arit;
  } rows[] = {{"plus", 2}, {"dash", 2}, {"mult", 2}, {"over", 2}, {"cent", 2},
              {"powa", 2}, {"less", 2}, {"gteq", 2}, {"same", 2}, {"diff", 2},
              {"buck", 1}, {"wave", 1}, {"flip", 1}};
  // The lookups below still expect the rows once the table is emptied.
  primtabl().clear();
  for (const auto& r : rows) {
    auto e = primtabl().find(r.name);
    // Stops before e->second is read through an end iterator.
    ASSERT_NE(e, primtabl().end()) << r.name;
    EXPECT_EQ(e->second.arit, r.arit) << r.name;
  }
}

}  // namespace
