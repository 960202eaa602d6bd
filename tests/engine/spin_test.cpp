#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "builtins/args.h"
#include "builtins/prim.h"
#include "cbind/wait.h"
#include "engine/mold.h"
#include "engine/prog.h"
#include "terms/both.h"
#include "terms/self.h"

namespace {

// Two builtins of the tests' own: tapx notes the display text of its
// argument in a log and answers it, so the log shows which builtin calls
// happen and in which order; echo answers its argument as the term it got,
// so the machine meets a term a builtin made (a lambda, a partial application).
std::string& spinlogs() {
  static std::string s;
  return s;
}

hand primtapx(hand p) {
  spinlogs() += selfshow(p.r()) + ";";
  return p.r();
}

hand primecho(hand p) { return p.r(); }

hand primtrue(hand) { return hand("K"); }

// K when nothing but the call holds the argument, the condition of cork and tail.
hand primlone(hand p) {
  hand x = argsnumb(p, 1, 1);
  return hand(argslone(x) ? "K" : "H");
}

struct spinrun {
  std::string type, name, mess, value, logs, why;
};

spinrun spinwith(const std::string& text, progmach mach) {
  static char* argv[] = {nullptr};
  progrset();
  primtabl()["tapx"] = primslot{1, primtapx};
  primtabl()["echo"] = primslot{1, primecho};
  primtabl()["lone"] = primslot{1, primlone};
  // Until the identity builtins join the registry, a stand-in for raws.
  primtabl().emplace("raws", primslot{2, primtrue});
  // The registry has no name for signal; the tests give it one.
  primtabl()["signal"] = primslot{2, primsignal};
  spinlogs().clear();
  spinrun r;
  note e = progload(0, text);
  if (e.type == "Empty") e = progexec(argv, mach);
  r.type = e.type;
  r.name = e.name;
  r.mess = e.mess;
  if (e.type == "Empty") r.value = selfshow(progrslt());
  r.logs = spinlogs();
  r.why = mach == progmach::best ? moldwhys() : "";
  return r;
}

// The program on both machines: the same report, result and calls, and the
// compiled machine ran it when covered.
void spinsame(const std::string& text, bool covered = true) {
  SCOPED_TRACE(text);
  spinrun ref = spinwith(text, progmach::refr);
  spinrun run = spinwith(text, progmach::best);
  EXPECT_EQ(run.type, ref.type);
  EXPECT_EQ(run.name, ref.name);
  EXPECT_EQ(run.mess, ref.mess);
  EXPECT_EQ(run.value, ref.value);
  EXPECT_EQ(run.logs, ref.logs);
  EXPECT_EQ(run.why.empty(), covered) << run.why;
}

TEST(Spin, LazyHeadsTakePendingArgumentsUnevaluated) {
  for (const char* text : {
           // A lazy head short of arguments, returned by an over-applied
           // definition, takes the pending ones before its own run.
           "x\\gg 1 K K,\ngg\\y\\J (tapx y) (tapx 2)",
           "x\\gg 1 (a\\b\\a+b),\ngg\\y\\J (tapx y) (tapx 2)",
           "x\\(gg 1 K) 9,\ngg\\y\\J (tapx y) (tapx 2)",
           // Reduced for its own sake, it evaluates them first to last.
           "x\\V (tapx 1) (tapx 2)",
           "x\\K (tapx 1) (tapx 2)",
           "x\\(tapx K) (tapx 1) (tapx 2)",
           "x\\(tapx H) (tapx 1) (tapx 2) 5",
           "x\\B (tapx K) (tapx 3) (tapx 4) 5",
           "x\\mk (M M) (tapx 3) H,\nmk\\V",
           "x\\sel (tapx 1) (tapx 2) (tapx 3),\nsel\\y\\K",
           "x\\(tapx 1 = 1) & (tapx 2 = 3) | (tapx 4 = 4)",
       })
    spinsame(text);
}

TEST(Spin, StrictHeadsEvaluateFirstToLast) {
  for (const char* text : {
           "x\\S (a\\b\\tapx a) (a\\tapx (a+1)) 3",
           "x\\ff (tapx 1) (tapx 2) (tapx 3),\nff\\a\\b\\a+b",
           "x\\W (a\\b\\tapx a * tapx b) (tapx 7)",
           "x\\(a\\b\\c\\a+b+c) (tapx 1) 2",
           "x\\Y (f\\n\\(n<1) (tapx 0) (n + f(n-1))) 4",
           "x\\y{tapx 1}z{tapx 2}(q\\q+z) (tapx y)",
           // A head known only when the code runs.
           "x\\ap (a\\b\\a+b) 1,\nap\\f\\y\\f (tapx y) (tapx (y+1))",
           "x\\ap V 1 K,\nap\\f\\y\\f (tapx y) (tapx (y+1))",
           "x\\(ap K 1) + (ap H 5),\nap\\f\\y\\f (tapx y) (tapx (y+1))",
           "x\\ap (J 7 K) 1,\nap\\l\\y\\l (tapx y) (h\\t\\tapx h + y)",
       })
    spinsame(text);
}

TEST(Spin, ConstantsCyclesAndEmptyCallNames) {
  for (const char* text : {
           "x\\cc + cc + dd + dd,\ncc\\tapx 1,\ndd()\\tapx 2",
           "x\\tapx 1 + cc,\ncc\\tapx 2 + cc",
           "x\\fn 3 + fn 4,\nfn\\K (a\\tapx a)",
           "x\\ee,\nee\\ff,\nff\\ee",
       })
    spinsame(text);
}

TEST(Spin, ValuesReadBackAsTheReferenceTerms) {
  for (const char* text : {
           "x\\(a\\b\\c\\a+b+c) (tapx 1) 2",
           "x\\(a\\b\\c\\d{a}b) 1",
           "x\\ff 1 (y\\y),\nff\\a\\b\\c\\a",
           "x\\tapx (10^30 + 1) - 1",
           "x\\tapx (J (0 - 10^19) (J 3 K))",
           "x\\[abc] K (a\\b\\b)",
           "x\\[] (a\\b\\5) 7",
           "x\\([ab] [cd]) G",
           "x\\y{[ab]}tapx (y y)",
           "x\\5 K (a\\b\\b)",
           "x\\0 (tapx 3)",
       })
    spinsame(text);
}

// A chain of lambdas that binds one letter twice, applied to fewer arguments
// than it has lambdas: the letter left in the term is the inner binding's, so
// the later argument is the one read back, however the chain was applied.
TEST(Spin, PartialChainsBindingALetterTwiceReadBackTheInnerArgument) {
  for (const char* text : {
           "x\\(a\\a\\b\\a) 1 2",
           "x\\(b\\r\\b\\r\\b 1 2) 5 6 0",
           "x\\5 0 (b\\r\\b\\r\\b 1 2) 0",
           "x\\K (a\\b\\a\\c\\a+b) 9 1 2 3",
           "x\\c{3}(a\\b\\a\\d\\a+b+c) 1 2 4",
           "x\\tapx ((a\\b\\a\\c\\a) 1 2 3) 4",
       })
    spinsame(text);
}

TEST(Spin, TermsThatBuiltinsMakeRunAsTheyStand) {
  for (const char* text : {
           "x\\(echo (a\\b\\a+b)) 1 (tapx 2)",
           "x\\echo (a\\b\\c{a+1}c*b) 5 6",
           "x\\echo (J 1 2) K (a\\b\\a+b)",
           "x\\echo (V (tapx 1)) 2 (a\\b\\a-b)",
           "x\\echo (a\\b\\a) 1",
       })
    spinsame(text);
}

// cork and tail edit a post in place only when nothing else holds it: the
// other holders still see the old bytes, whichever machine runs.
TEST(Spin, PostsAreEditedInPlaceOnlyWhenUnshared) {
  for (const char* text : {
           "x\\p{init [abc]}q{tail p}(rank p) * 10 + (rank q)",
           "x\\p{init [abc]}q{cork(0, [z], p)}(p = (init [abc])) ((q = (init [zbc])) 1 2) 3",
           "x\\p{init [abc]}rank (tail (tail p))",
           "x\\rank (tail (tail (init [abcd])))",
           "x\\l{J (init [ab]) K}m{l K (h\\t\\tail h)}V l m",
           "x\\(rank cc) * 10 + (rank (tail cc)),\ncc\\init [abc]",
           "x\\ff (init [abc]) 2,\nff\\p\\n\\(n=0) (rank p) (ff (tail p) (n-1))",
       })
    spinsame(text);
  // A post that only the call holds is seen as such.
  EXPECT_EQ(spinwith("x\\p{init [ab]}(lone p) 1 2", progmach::best).value, "1");
  EXPECT_EQ(spinwith("x\\p{init [ab]}((lone p) 1 2) + (rank p)", progmach::best).value, "4");
}

TEST(Spin, RedefinedLazyLettersRunOnTheReferenceMachine) {
  spinsame("x\\K 1 2,\nK\\a\\b\\b", false);
  spinsame("x\\raws 1 1", false);
}

// A handler term runs on the machine of the run, right after the builtin
// that raised its signal and before anything else: in the reference machine
// between two steps, in the compiled one between two instructions. SIGURG
// (23) and SIGWINCH (28) are ignored by default, so a signal that finds no
// handler changes nothing.
TEST(Spin, SignalHandlersRunBetweenSteps) {
  struct {
    const char* text;
    const char* logs;
  } cases[] = {
      {"x\\s{signal(23, hd)}r{raise 23}tapx 5,\nhd\\n\\tapx n", "23;5;"},
      {"x\\k{7}s{signal(23, n\\tapx (n + k))}tapx(raise 23) + tapx(1)", "30;0;1;"},
      {"x\\s{signal(23, hd)}r{raise 23}tapx(raise 23) + 1,\nhd\\n\\tapx n", "23;23;0;"},
      // A second handler replaces the first; "0" restores the default.
      {"x\\s{signal(23, hd)}t{signal(23, n\\tapx (n * 2))}r{raise 23}raise 23,\nhd\\n\\tapx n", "46;46;"},
      {"x\\s{signal(28, hd)}t{signal(28, 0)}r{raise 28}tapx 1,\nhd\\n\\tapx n", "1;"},
      // A handler that raises another signal: that one runs after it.
      {"x\\s{signal(23, hd)}t{signal(28, n\\tapx n)}r{raise 23}tapx 1,\nhd\\n\\tapx(raise(28) + n)", "23;28;1;"},
      // The handler computes a constant that the program uses after it.
      {"x\\s{signal(23, n\\cc + n)}r{raise 23}tapx cc,\ncc\\tapx 3", "3;3;"},
      {"x\\tapx(signal(32, hd) 1) + tapx(signal([a], hd) 2),\nhd\\n\\tapx n", "Z;Z;"},
  };
  for (const auto& c : cases) {
    spinsame(c.text);
    EXPECT_EQ(spinwith(c.text, progmach::best).logs, c.logs) << c.text;
    for (int g : {23, 28}) std::signal(g, SIG_DFL);
  }
  for (int g : {23, 28}) {
    delete bothsigs()[g];
    bothsigs()[g] = nullptr;
  }
}

}  // namespace
