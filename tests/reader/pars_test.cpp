/*
 * Checks the path from program text to term. parstidy settles the layout, parschek and parstest
 * reject misfitting brackets and misplaced commas, and parsexpr builds the term, which show writes
 * out so that tables can compare strings. Other tests take the helpers alone: the cuts at top
 * level, the pieces between them, and the search for a bracket's mate. Random and very deep texts
 * then check that what passes the check also reads.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "reader/cows.h"
#include "reader/pars.h"
#include "reader/site.h"

namespace {

// Terms written fully parenthesised: (f x) for every application, a leaf by
// its text. Iterative, so deep terms print too.
std::string show(const hand& h) {
  std::string out;
  // A null mark means the term is still to be written; otherwise the mark itself is the output.
  std::vector<std::pair<hand, const char*>> work{{h, nullptr}};
  while (!work.empty()) {
    auto [t, mark] = work.back();
    work.pop_back();
    if (mark) {
      out += mark;
    } else if (t.u()) {
      out += t.nodetext();
    } else {
      // The stack gives back the last push first, so the parts go on in reverse: "(" comes off
      // first and ")" last.
      work.push_back({t, ")"});
      work.push_back({t.r(), nullptr});
      work.push_back({t, " "});
      work.push_back({t.q(), nullptr});
      work.push_back({t, "("});
    }
  }
  return out;
}

// Neither tidies nor checks the text, so the rows that use it must already be in tidy form.
std::string read(const std::string& text) { return show(parsexpr(text)); }

// Writes the cut positions with single spaces between them, and an empty list as "".
std::string list(const bust& u) {
  std::string out;
  for (int64_t p : u) out += (out.empty() ? "" : " ") + std::to_string(p);
  return out;
}

struct textcase {
  std::string in, out;
};

// Spaces next to operators and inside parentheses or wings go, while a space between two items
// stays, since "g (a)" and "g(a)" differ. Runs of spaces or newlines shrink to one. Tabs and
// carriage returns are kept. A literal keeps its spaces but loses its newlines: "f [a\n b] \n x"
// becomes "f [a b]\nx".
TEST(Pars, TidyLayout) {
  const textcase cases[] = {
      {"", ""},
      {" \n \n", ""},
      {"  a  ", "a"},
      {"a + b", "a+b"},
      {"a , b", "a,b"},
      {"x \\ y", "x\\y"},
      {"g (a)", "g (a)"},
      {"g( a )", "g(a)"},
      {"( a b )", "(a b)"},
      {"x { v } y", "x{v}y"},
      {"} {", "}{"},
      {"a \n\n  b", "a\nb"},
      {"a   b", "a b"},
      {"a\tb", "a\tb"},
      {"a\r\nb", "a\r\nb"},
      {"[a  \n  b]", "[a  b]"},
      {"[a ]", "[a ]"},
      {"[[x] y]", "[[x] y]"},
      {"[(]", "[(]"},
      {"[a] [b]", "[a] [b]"},
      {"[a] + [b]", "[a]+[b]"},
      {"f [a\n b] \n x", "f [a b]\nx"},
      {std::string("a\0 b", 4), std::string("a\0 b", 4)},
  };
  for (const textcase& c : cases) EXPECT_EQ(parstidy(c.in), c.out) << c.in;
  // Only the two ends are trimmed; the blank inside the literal stays.
  EXPECT_EQ(parstrim(" \n a [ ] b\n "), "a [ ] b");
}

struct chekcase {
  std::string text;
  // Where the text begins in a larger source; it is added to the reported positions.
  int64_t offset;
  std::string message;  // empty: passes
  // Counted with the offset: ")" at offset 100 is reported at 100.
  int64_t position;
};

// A message is the kind, the site in brackets and the text. For "[a)]{(}" the first site is d, the
// opening "(" at 5, and the second is e, the "}" at 6; the position is that of the opening one.
// Brackets and commas inside a literal don't count. What stands right before "(" matters for
// commas: "g(a,b)" passes, while "g (a,b)" and "x+(a,b)" fail at their first comma.
TEST(Pars, CheckBracketsAndCommas) {
  const std::string comma = "Comma encountered in parenthesization which is not a call list.";
  const chekcase cases[] = {
      {"", 0, "", 0},
      {"g(a,b)", 0, "", 0},
      {"[(,]", 0, "", 0},
      {")", 0, "Match[,,,,,]Left dangling parenthesis.", 0},
      {"}", 0, "Match[,,,,,]Left dangling wing.", 0},
      {"]", 0, "Match[,,,,,]Left dangling bracket.", 0},
      {"(]", 0, "Match[,,,,,]Doesn't fit ']' at [,,,,_].", 0},
      {"{)", 0, "Match[,,,,,]Doesn't fit ')' at [,,,,_].", 0},
      {"((", 0, "Match[,,,,_]Right dangling parenthesis.", 1},
      {"[(", 0, "Match[,,,,,]Right dangling bracket.", 0},
      {"(a))(", 0, "Match[,,,,b]Left dangling parenthesis.", 3},
      {"[a)]{(}", 0, "Match[,,,,d]Doesn't fit '}' at [,,,,e].", 5},
      {"(a,b)", 0, "Comma[,,,,a]" + comma, 2},
      {"(a,b,c)", 0, "Comma[,,,,a]" + comma, 2},
      {"g (a,b)", 0, "Comma[,,,,c]" + comma, 4},
      {"x+(a,b)", 0, "Comma[,,,,c]" + comma, 4},
      {"[s](a,b)", 0, "", 0},
      {"g(x)(a,b)", 0, "", 0},
      {"g(a,(b,c))", 0, "Comma[,,,,e]" + comma, 6},
      {"g(a,h(b,c))", 0, "", 0},
      {"{a,b}", 0, "", 0},
      {"{(a,b)}", 0, "", 0},
      {"((a,b))", 0, "", 0},
      {"!(a,b)", 0, "", 0},
      {"a,b", 0, "", 0},
      {"(a,[,]b)", 0, "Comma[,,,,a]" + comma, 2},
      {"f(a,[(]b),(c,d)", 0, "Comma[,,,,k]" + comma, 12},
      {")", 100, "Match[,,,_8]Left dangling parenthesis.", 100},
      {"(", (int64_t(1) << 30) + 7, "Match[!!!!!]Right dangling parenthesis.", (int64_t(1) << 30) + 7},
  };
  for (const chekcase& c : cases) {
    note e = parschek(c.text, c.offset);
    const bool ok = c.message.empty();
    EXPECT_EQ(noteokay(e), ok) << c.text;
    // Both kinds, Match and Comma, have five letters, so the first five characters of the message
    // are the type.
    EXPECT_EQ(e.type, ok ? "Empty" : c.message.substr(0, 5)) << c.text;
    EXPECT_EQ(e.mess, c.message) << c.text;
    EXPECT_EQ(e.posn, ok ? -1 : c.position) << c.text;
    EXPECT_EQ(e.name, "") << c.text;
    EXPECT_EQ(parstest(c.text), ok) << c.text;
  }
}

// A site is a number in base 64 with five digits, "," for 0, "_" for 1 and "Y" for 63. 64 is one
// 64 and no units, hence ",,,_,". Five digits end at 2^30-1; from 2^30 on the text is "!!!!!", so
// the position in the note must carry the exact value.
TEST(Pars, SitesAreFiveBaseDigits) {
  EXPECT_EQ(sitetext(0), ",,,,,");
  EXPECT_EQ(sitetext(1), ",,,,_");
  EXPECT_EQ(sitetext(64), ",,,_,");
  EXPECT_EQ(sitetext((int64_t(1) << 30) - 1), "YYYYY");
  EXPECT_EQ(sitetext(int64_t(1) << 30), "!!!!!");
  EXPECT_EQ(sitetext(int64_t(1) << 40), "!!!!!");
  // The limit itself still counts as sane, though it has no five digits of its own.
  EXPECT_TRUE(sitesane(int64_t(1) << 30));
  EXPECT_FALSE(sitesane((int64_t(1) << 30) + 1));
  EXPECT_FALSE(sitesane(-1));
  EXPECT_DEATH(sitetext(-1), "sitesane\\(u\\)");
}

// The second argument is a set of characters, and only those outside brackets and literals are
// cut. In "x{a;b};y" the "{" at 1 and the ";" at 6 count, but not the ";" inside the wing.
TEST(Pars, TopLevelCuts) {
  EXPECT_EQ(list(parscuts("a+b", "+")), "1");
  EXPECT_EQ(list(parscuts("(a+b)+c", "+")), "5");
  EXPECT_EQ(list(parscuts("[+]+c", "+")), "3");
  EXPECT_EQ(list(parscuts("x{a;b};y", ";\\{")), "1 6");
  EXPECT_EQ(list(parscuts("", "+")), "");
  // These brackets don't fit each other, yet the commas of the literal and of the call list stay
  // hidden and the one at 15 is found.
  EXPECT_EQ(list(parscuts("[a)(]{(})}(a,b),c", ",")), "15");

  EXPECT_EQ(parsfind(0, "g!x", "!\"$`~"), 1);
  EXPECT_EQ(parsfind(0, "(a!b)", "!\"$`~"), -1);
  EXPECT_EQ(parsfind(2, "a,b,c", ","), 3);
  // The commas at 1, 4 and 7 each lie inside a group, so the first free one is at 9. A start past
  // the end gives -1.
  EXPECT_EQ(parsfind(0, "[,]{,}(,),", ","), 9);
  EXPECT_EQ(parsfind(9, "a,b", ","), -1);

  std::vector<std::string> cons = parscons("a", {"b", "c"});
  EXPECT_EQ(cons, (std::vector<std::string>{"a", "b", "c"}));
}

// A bust holds rising cut positions. busthead gives the text before the first cut and bustrest the
// text after the last, or the whole text when there is no cut. The pieces are text between cuts,
// without the cut characters.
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
  // bustcuta works from the back: it gives the piece before the last cut and removes that cut.
  // From {1, 3} it gives "b" and leaves {1}, then gives "a" and leaves nothing.
  u = {1, 3};
  EXPECT_EQ(bustrest(u, abc).text, "c");
  EXPECT_EQ(bustcuta(u, abc).text, "b");
  EXPECT_EQ(list(u), "1");
  EXPECT_EQ(bustcuta(u, abc).text, "a");
  EXPECT_FALSE(bustsome(u));

  span wing = spanmake("x{v}y", gaps);
  u = {1};
  EXPECT_EQ(bustrest(u, wing).text, "y");
  // bustspan gives the inside of the wing at the last cut and leaves the cut in place, so bustcuta
  // must follow to move on to the piece before it.
  EXPECT_EQ(bustspan(u, wing).text, "v");
  EXPECT_EQ(bustcuta(u, wing).text, "x");

  // A piece between two wings starts after the first wing's "}".
  span two = spanmake("a{b}c{d}e", gaps);
  u = {1, 5};
  EXPECT_EQ(bustrest(u, two).text, "e");
  EXPECT_EQ(bustspan(u, two).text, "d");
  EXPECT_EQ(bustcuta(u, two).text, "c");
  EXPECT_EQ(bustspan(u, two).text, "b");

  // The second cut, or the given end when there is only one. An empty list is an assertion.
  EXPECT_EQ(bustsecd(bust{-1, 3}, 7), 3);
  EXPECT_EQ(bustsecd(bust{3}, 7), 7);
  EXPECT_DEATH(bustsecd(bust{}, 7), "r!=u.end\\(\\)");
}

// A missing operand reads as the leaf "}". Chains of ";", "\\" and "^" nest to the right, those of
// "+", "*" and "?" to the left. A newline applies the later line to the earlier one, so "a\nb" is
// (b a). A space binds looser than "+" but tighter than "@": "a b+c" is (a ((+ b) c)), while "a
// b@c" is ((@ (a b)) c). Affixes read alike before and after their operand, so "!x" and "x!" give
// the same term.
TEST(Pars, OperatorLevels) {
  const textcase cases[] = {
      {"a;b;c", "((; a) ((; b) c))"},
      {"a\\b\\c", "((\\ a) ((\\ b) c))"},
      {"\\x", "((\\ }) x)"},
      {"a;", "((; a) })"},
      {"sq\\x\\x*x", "((\\ sq) ((\\ x) ((* x) x)))"},
      {"k{a}b c", "((({ k) a) (b c))"},
      {"x{v}y", "((({ x) v) y)"},
      {"x{v}y;z", "((({ x) v) ((; y) z))"},
      {"x{}y", "((({ x) }) y)"},
      {"{v}y", "((({ }) v) y)"},
      {"x{a,b}y", "((({ x) ((, a) b)) y)"},
      {"x{a,b,c}y", "((({ x) ((, ((, a) b)) c)) y)"},
      {"x{a{b}c}y", "((({ x) ((({ a) b) c)) y)"},
      {"a?b?c", "((? ((? a) b)) c)"},
      {"a\nb", "(b a)"},
      {"a\nb\nc", "(c (b a))"},
      {"a?b\nc", "(c ((? a) b))"},
      {"a&b|c", "((& a) ((| b) c))"},
      {"a==b", "((= a) ((= }) b))"},
      {"a<b>c#d", "((< a) ((> b) ((# c) d)))"},
      {"a b c", "((a b) c)"},
      {"a b@c", "((@ (a b)) c)"},
      {"a+b c", "(((+ a) b) c)"},
      {"a b+c", "(a ((+ b) c))"},
      {"a+b-c", "((- ((+ a) b)) c)"},
      {"a:b.c", "((. ((: a) b)) c)"},
      {"a*b/c%d'e", "((' ((% ((/ ((* a) b)) c)) d)) e)"},
      {"a^b^c", "((^ a) ((^ b) c))"},
      {"a+b*c^d", "((+ a) ((* b) ((^ c) d)))"},
      {"(a+b)*c", "((* ((+ a) b)) c)"},
      {"+1", "((+ }) 1)"},
      {"a+", "((+ a) })"},
      {"", "}"},
      {"x!", "(! x)"},
      {"!x", "(! x)"},
      {"!x!", "(! (! x))"},
      {"x!$", "($ (! x))"},
      {"!$x", "(! ($ x))"},
      {"!!", "(! (! }))"},
      {"g!x", "(g (! x))"},
      {"g!!x", "(g (! (! x)))"},
      {"g!x~y", "((g (! x)) (~ y))"},
      {"$x", "($ x)"},
      {"`x", "(` x)"},
      {"\"x", "(\" x)"},
      {"g!(a b)", "(g (! (a b)))"},
      {"a;b\\c{d}e?f\ng&h=i j@k+l*m^n", "((; a) ((\\ b) ((({ c) d) (((& g) ((= h) ((@ (i j)) ((+ k) ((* l) ((^ m) n)))))) "
                                       "((? e) f)))))"},
  };
  for (const textcase& c : cases) EXPECT_EQ(read(c.in), c.out) << c.in;
}

// A run of small letters is one atom and so is a run of digits, but each capital stands alone:
// "AB" is (A B). Items side by side apply to the left, and a call list gives its arguments one by
// one, so "g(a,b)" equals "g(a)(b)". An empty argument is "}". In double parentheses the comma
// joins the term before it: "((a,b))" is the leaf "a," applied to b.
TEST(Pars, ItemsCallListsAndAtoms) {
  const textcase cases[] = {
      {"abc", "abc"},
      {"a_b", "a_b"},
      {"gx", "gx"},
      {"x1", "(x 1)"},
      {"1x", "(1 x)"},
      {"AB", "(A B)"},
      {"Ab", "(A b)"},
      {"aB", "(a B)"},
      {"_1", "(_ 1)"},
      {"0123", "0123"},
      {"[ab]c", "([ab] c)"},
      {"g[ab]", "(g [ab])"},
      {"[a]b[c]", "(([a] b) [c])"},
      {"[a[b]c]d", "([a[b]c] d)"},
      {"g(a,b)", "((g a) b)"},
      {"g(a)(b)", "((g a) b)"},
      {"g(a,b)(c)", "(((g a) b) c)"},
      {"g()", "(g })"},
      {"g(,)", "((g }) })"},
      {"g(x+1)", "(g ((+ x) 1))"},
      {"g(h(a),b)", "((g (h a)) b)"},
      {"g(a,{b,c})", "((g a) ((({ }) ((, b) c)) }))"},
      {"(a)(b)", "(a b)"},
      {"(a b)c", "((a b) c)"},
      {"A\tB", "((A \t) B)"},
      {"[x](a)", "([x] a)"},
      {"\xff\x01", "(\xff \x01)"},
      {"((a,b))", "(a, b)"},
      {"g!((x),b)", "(g (! ((x ,) b)))"},
      {"((A,b))", "(A, b)"},
      {"((x),,y)", "((x ,,) y)"},
      {"(((a)))", "a"},
  };
  for (const textcase& c : cases) EXPECT_EQ(read(c.in), c.out) << c.in;

  // The lengths are given because a zero byte would end the string early. A zero byte reads as a
  // newline, also inside a literal, where a raw newline is dropped: "[a\0b\nc]" gives "[a\nbc]".
  EXPECT_EQ(read(std::string("a\0", 2)), "(a \n)");
  EXPECT_EQ(read(std::string("[a\0b\nc]", 7)), "[a\nbc]");
  EXPECT_EQ(read(std::string("((\0,b))", 7)), "(\n, b)");
}

// The inner steps check their own input, so a caller must sort out the cases first: a piece
// without a usable operand ends in an assertion instead of a term.
TEST(Pars, BrokenPreconditionsAreAssertions) {
  std::vector<int64_t> gaps;
  EXPECT_DEATH(parslone(spanmake("ab", gaps)), "cstrlone\\(u\\)");
  EXPECT_DEATH(parspref(spanmake("!", gaps)), "cstrsome\\(u\\)");
  EXPECT_DEATH(parsopnd(spanmake("!", gaps)), "cstrsize\\(cstr\\)>1");
  EXPECT_DEATH(parsitem(spanmake("", gaps)), "cstrsome\\(cstr\\)");
}

// Every text that passes the check reads into a term, whatever it holds.
TEST(Pars, EveryCheckedTextReads) {
  // The zero byte is added apart, since a string literal ends at its first one here.
  const std::string alphabet = std::string("aA1_(),{}[] \n!$+;\\?@^\t") + std::string(1, '\0');
  // The fixed seed gives the same texts in each run.
  std::mt19937 random(12345);
  int passed = 0;
  for (int round = 0; round < 40000; ++round) {
    std::string text(random() % 12, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    if (!parstest(text)) continue;
    ++passed;
    hand h = parsexpr(parstidy(text));
    EXPECT_FALSE(show(h).empty()) << text;
  }
  // Guards against a test that proves nothing because nearly all texts were skipped.
  EXPECT_GT(passed, 1000);
}

// The rule table reads entry by entry as reset reads it.
TEST(Pars, RuleTableReads) {
  std::string text = parstidy(cowsrule());
  std::vector<int64_t> gaps;
  span whole = spanmake(text, gaps);
  bust u = parscuts(whole, ",");
  // The table begins with a comma, so the part before the first cut is empty and each cut starts
  // one entry.
  EXPECT_EQ(busthead(u, whole).text, "");
  std::vector<std::string> entries;
  while (bustsome(u)) entries.push_back(show(parsexpr(bustpops(u, whole))));
  ASSERT_EQ(entries.size(), 50u);
  EXPECT_EQ(entries[31], "((\\ [+]) plus)");
  EXPECT_EQ(entries[4], "((\\ E) ((\\ a) ((\\ b) ((\\ c) ((\\ d) ((\\ e) ((a b) ((c d) e))))))))");
}

// Nesting as deep as a program may be reads without native recursion into
// the groups, and in time linear in the text.
const int DEEP = 100000;

TEST(Pars, DeepParenthesesAndCallLists) {
  // Redundant groups vanish, so all the pairs together read as the single leaf a.
  std::string parens = std::string(DEEP, '(') + "a" + std::string(DEEP, ')');
  EXPECT_TRUE(parstest(parens));
  EXPECT_EQ(parstidy(parens), parens);
  EXPECT_EQ(read(parens), "a");

  std::string calls;
  for (int i = 0; i < DEEP; ++i) calls += "f(";
  calls += "a" + std::string(DEEP, ')');
  EXPECT_TRUE(parstest(calls));
  hand h = parsexpr(calls);
  // Goes down the right side in a loop; each level must be f applied to the rest.
  for (int i = 0; i < DEEP; ++i) {
    ASSERT_TRUE(h.p());
    ASSERT_STREQ(h.q().s(), "f");
    h = h.r();
  }
  EXPECT_STREQ(h.s(), "a");
}

TEST(Pars, DeepWingsLiteralsAndAffixes) {
  std::string wings = std::string(DEEP, '{') + std::string(DEEP, '}');
  EXPECT_TRUE(parstest(wings));
  std::string wingshow = read(wings);
  // A wing with both sides empty writes "((({ }) " before its content and ") })" after it, 12
  // characters, and the innermost empty content adds the one "}".
  EXPECT_EQ(wingshow.size(), size_t(DEEP) * 12 + 1);
  EXPECT_EQ(wingshow.substr(0, 12), "((({ }) ((({");

  std::string literal = std::string(DEEP, '[') + std::string(DEEP, ']');
  EXPECT_TRUE(parstest(literal));
  EXPECT_EQ(read(literal), literal);

  // The affixes after x lie outside those before it, so the walk meets all "~" first and then all
  // "!".
  hand b = parsexpr(std::string(DEEP, '!') + "x" + std::string(DEEP, '~'));
  for (int i = 0; i < 2 * DEEP; ++i) {
    ASSERT_TRUE(b.p());
    ASSERT_STREQ(b.q().s(), i < DEEP ? "~" : "!");
    b = b.r();
  }
  EXPECT_STREQ(b.s(), "x");

  std::string chain;
  for (int i = 0; i < DEEP; ++i) chain += "a;";
  // Each "a;" writes "((; a) " and a closing ")", 8 characters, and the empty end is the one "}".
  EXPECT_EQ(read(chain).size(), size_t(DEEP) * 8 + 1);
}

// The mate is found from either end by depth and not by kind, so in "({)}" the first bracket pairs
// with the last. Literals are passed over whole, and from a square bracket only square ones count.
// A character that is no bracket is its own mate.
TEST(Pars, FindsTheMate) {
  struct row {
    std::string hero;
    int64_t init, mate;
  };
  const row rows[] = {
      {"g(a[)]b)", 1, 7}, {"g(a[)]b)", 7, 1}, {"g(a[)]b)", 3, 5}, {"g(a[)]b)", 5, 3},
      {"g(a[)]b)", 0, 0}, {"({)}", 0, 3},     {"({)}", 1, 2},     {"({)}", 3, 0},
      {"(}", 0, 1},       {"[(]", 0, 2},      {"[[a]b]", 0, 5},   {"[[a]b]", 1, 3},
      {"[[a]b]", 5, 0},   {"x", 0, 0},        {"(a[b](c)[]d)", 0, 11}, {"(a[b](c)[]d)", 11, 0},
  };
  for (const row& r : rows) EXPECT_EQ(parsmate(r.hero, r.init), r.mate) << r.hero << " " << r.init;
}

// Callers include builtins that see program data: a bad text must end in an
// assertion, never a read outside the text or an endless scan.
TEST(Pars, FailsOnBadTextAndPositions) {
  // "ab" has the positions 0 and 1, so 2 is already outside, and an empty text has no position at
  // all.
  EXPECT_DEATH(parsmate("ab", 2), "Assertion failed: init<hero.size\\(\\)");
  EXPECT_DEATH(parsmate("", 0), "Assertion failed: init<hero.size\\(\\)");
  EXPECT_DEATH(parsmate("ab", -1), "Assertion failed: init>=0");
  // A scan to the right without a mate stops at the end of the text, one to the left stops before
  // position 0.
  EXPECT_DEATH(parsmate("(a", 0), "Assertion failed: i < int64_t\\(hero.size\\(\\)\\)");
  EXPECT_DEATH(parsmate("a)", 1), "Assertion failed: i>=0");
  EXPECT_DEATH(parsmate("[ab", 0), "Assertion failed: i < int64_t\\(hero.size\\(\\)\\)");
  EXPECT_DEATH(parsmate("(a[b", 0), "Assertion failed: i < int64_t\\(hero.size\\(\\)\\)");
  // Starts inside a literal: the scan would meet the literal's far end and
  // come back into it again and again.
  EXPECT_DEATH(parsmate("[(]x)", 1), "Assertion failed: liftsane\\(d\\)==\\(step>0\\)");
  EXPECT_DEATH(parsmate("(x[)]", 3), "Assertion failed: liftsane\\(d\\)==\\(step>0\\)");
}

}  // namespace
