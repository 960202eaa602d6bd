#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "builtins/prim.h"
#include "reader/note.h"
#include "engine/prog.h"
#include "terms/both.h"
#include "terms/self.h"
#include "values/ntgr.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

// Terms written fully parenthesised: (f x) for an application.
std::string progshow(const hand& t) {
  if (t.u()) return t.nodetext();
  return "(" + progshow(t.q()) + " " + progshow(t.r()) + ")";
}

std::string progbody(const std::string& name) {
  const oathmap& oath = bothdefs();
  auto e = oath.find(name);
  return e == oath.end() ? "<none>" : progshow(e->second);
}

int progflag(const std::string& name) {
  auto e = bothflag().find(name);
  return e == bothflag().end() ? -1 : e->second;
}

TEST(Reset, StoresTheRuleTableUnderBareNames) {
  bothflag().insert_or_assign("stale", 1);
  progrset();
  const oathmap& oath = bothdefs();
  EXPECT_EQ(oath.size(), 50u);
  EXPECT_TRUE(bothflag().empty());
  std::string keys;
  for (const auto& e : oath) keys += e.first;
  // Byte order: the operator characters and capitals, "\" among them, then "{" and "|" and "~".
  EXPECT_EQ(keys, "!\"#$%&'*+-./:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ\\^{|~");
  EXPECT_EQ(progbody("E"), "((\\ a) ((\\ b) ((\\ c) ((\\ d) ((\\ e) ((a b) ((c d) e)))))))");
  EXPECT_EQ(progbody("G"), "((\\ a) ((V Z) ((((((B W) (B C)) D) D) V) (V (X J)))))");
  EXPECT_EQ(progbody("X"), "((\\ a) ((\\ b) ((\\ c) ((\\ d) ((V b) ((a d) c))))))");
  EXPECT_EQ(progbody("+"), "plus");
  EXPECT_EQ(progbody("&"), "((\\ q) ((\\ r) ((q r) H)))");
  EXPECT_EQ(progbody("\""), "I");
  EXPECT_EQ(progbody("{"), "((\\ a) ((\\ b) ((\\ c) Z)))");
}

TEST(Reset, AgainAfterALoadGivesTheSameState) {
  progrset();
  const std::string lambda = progbody("\\");
  ASSERT_EQ(progload(0, "x\\x,five()\\5,[+]\\a\\b\\a").type, "Empty");
  progrset();
  EXPECT_EQ(bothdefs().size(), 50u);
  EXPECT_EQ(progbody(""), "<none>");
  EXPECT_EQ(progbody("five"), "<none>");
  EXPECT_EQ(progbody("+"), "plus");
  EXPECT_EQ(progbody("\\"), lambda);
  EXPECT_TRUE(bothflag().empty());
}

TEST(Load, StoresMainAndDefinitions) {
  progrset();
  ASSERT_EQ(progload(0, "inc 5").type, "Empty");
  EXPECT_EQ(progbody(""), "(inc 5)");
  EXPECT_EQ(bothdefs().size(), 51u + primtabl().size());  // rule table, main, builtin stubs

  progrset();
  bothflag().insert_or_assign("five", 0);
  note e = progload(0, "x\\f x,inc\\x\\x+1,five()\\5,[+]\\a\\b\\a,inc(a)\\a,5\\a,inc,,[p]\\7,[;;]\\1");
  EXPECT_EQ(e.type, "Empty");
  EXPECT_EQ(progbody(""), "((\\ x) (f x))");
  EXPECT_EQ(progbody("inc"), "((\\ x) ((+ x) 1))");
  EXPECT_EQ(progbody("five"), "(I 5)");
  EXPECT_EQ(progflag("five"), 1);
  EXPECT_EQ(progbody("+"), "((\\ a) ((\\ b) a))");
  EXPECT_EQ(progbody("a"), "<none>");
  EXPECT_EQ(progbody("5"), "<none>");
  EXPECT_EQ(progbody("[p]"), "<none>");
  EXPECT_EQ(progbody("p"), "<none>");
  EXPECT_EQ(bothdefs().size(), 53u + primtabl().size());

  // A later plain definition replaces the value and drops the flag.
  ASSERT_EQ(progload(0, "0,five()\\5,five\\7").type, "Empty");
  EXPECT_EQ(progbody("five"), "7");
  EXPECT_EQ(progflag("five"), -1);
}

TEST(Load, GivesBuiltinsStubsOfTheirArity) {
  progrset();
  const primrow rows[] = {{"zz_none", 0, nullptr}, {"zz_three", 3, nullptr}, {"zz_seven", 7, nullptr}};
  primjoin(primtabl(), rows);
  ASSERT_EQ(progload(0, "0,zz_three\\x\\x").type, "Empty");
  EXPECT_EQ(progbody("zz_none"), "Z");
  EXPECT_EQ(progbody("zz_seven"),
            "((\\ a) ((\\ b) ((\\ c) ((\\ d) ((\\ e) ((\\ f) ((\\ g) Z)))))))");
  // The program's definition replaces the stub.
  EXPECT_EQ(progbody("zz_three"), "((\\ x) x)");
  progrset();
}

TEST(Load, ReportsBracketAndCommaErrorsBeforeStoringAnything) {
  progrset();
  const primrow rows[] = {{"zz_one", 1, nullptr}};
  primjoin(primtabl(), rows);
  struct row {
    const char* text;
    int64_t offset;
    const char* type;
    int64_t posn;
    const char* mess;
  } rows2[] = {
      {"x\\0,f\\x\\(x", 0, "Match", 8, "Match[,,,,g]Right dangling parenthesis."},
      {")", 100, "Match", 100, "Match[,,,_8]Left dangling parenthesis."},
      {"(a,b)", 0, "Comma", 2, "Comma[,,,,a]Comma encountered in parenthesization which is not a call list."},
  };
  for (const row& r : rows2) {
    note e = progload(r.offset, r.text);
    EXPECT_EQ(e.type, r.type) << r.text;
    EXPECT_EQ(e.posn, r.posn) << r.text;
    EXPECT_EQ(e.mess, r.mess) << r.text;
    EXPECT_EQ(e.name, "") << r.text;
    EXPECT_EQ(bothdefs().size(), 50u) << r.text;
  }
  progrset();
}

TEST(Load, RefusesToRedefineTheLambdaAndLetForms) {
  struct row {
    const char* text;
    int64_t offset;
    int64_t posn;
    const char* mess;
    const char* kept;  // stored before the error, and stays
    const char* body;
  } rows[] = {
      {"0,id\\x\\x,[\\]\\a\\b\\c\\a,later\\x\\x", 0, 9, "Built in function [\\] cannot be re-defined.", "id",
       "((\\ x) x)"},
      {"0,[{]()\\Z", 5, 7, "Built in function [{] cannot be re-defined.", "", "0"},
  };
  for (const row& r : rows) {
    progrset();
    const std::string lambda = progbody("\\");
    note e = progload(r.offset, r.text);
    EXPECT_EQ(e.type, "Built") << r.text;
    EXPECT_EQ(e.posn, r.posn) << r.text;
    EXPECT_EQ(e.mess, r.mess) << r.text;
    EXPECT_EQ(progbody(r.kept), r.body) << r.text;
    EXPECT_EQ(progbody("\\"), lambda);
    EXPECT_EQ(progbody("{"), "((\\ a) ((\\ b) ((\\ c) Z)))");
    EXPECT_EQ(progbody("later"), "<none>");
  }
}

}  // namespace

namespace {

std::string progread(const std::string& path) {
  std::string text;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return text;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  return text;
}

// The log is written only when it is a plain file of ours.
bool proglogs() {
  struct stat r;
  return lstat("/tmp/quob.log", &r) == 0 && S_ISREG(r.st_mode) && r.st_uid == geteuid() && r.st_nlink == 1;
}

// A name of lower-case letters that no other run uses.
std::string progmark(const std::string& stem) {
  std::string name = stem;
  for (long v = long(getpid()) * 1000 + long(std::time(nullptr) % 1000); v > 0; v /= 26) name += char('a' + v % 26);
  return name;
}

TEST(Check, RenamesBindersInByteOrderAndLogsTheTermBeforehand) {
  const std::string sum = progmark("sum"), one = progmark("one"), bind = progmark("bind");
  progrset();
  ASSERT_EQ(progload(0, bind + "\\" + sum + " 3 4,\n" + sum + "\\list\\acc\\acc,\n" + one + "\\a\\b\\a").type,
            "Empty");
  ASSERT_EQ(progchek().type, "Empty");
  // acc, the smaller name, takes a; list takes b.
  EXPECT_EQ(progbody(sum), "((\\ b) ((\\ a) a))");
  EXPECT_EQ(progbody(""), "((\\ a) ((" + sum + " 3) 4))");
  if (!proglogs()) return;
  const std::string log = progread("/tmp/quob.log");
  EXPECT_NE(log.find("First " + sum + ": (\\list (\\acc acc))\n"), std::string::npos);
  EXPECT_NE(log.find("First : (\\" + bind + " (" + sum + " 3 4))\n"), std::string::npos);
  EXPECT_EQ(log.find("First " + one + ":"), std::string::npos);  // one-letter binders only
}

// Runs a program after a reset, as velk runs it, and answers its report type
// and result (or message).
std::string progpass(const std::string& text, progmach mach) {
  static char* argv[] = {nullptr};
  progrset();
  note e = progload(0, text);
  if (noteokay(e)) e = progexec(argv, mach);
  return e.type + " " + (noteokay(e) ? selfshow(progrslt()) : e.mess);
}

// A reset leaves nothing that the next program's definitions would change:
// the reference machine's frame leaves hold the arity of the first program's
// "T" in their analysis, and the compiled machine the first one's code and
// constants. Each program gives what it gives in a process of its own.
TEST(Reset, LeavesNothingOfAnEarlierProgramToTheNext) {
  const std::string plain = "x\\(a\\b\\a+b) 1 2";
  const std::string redefined = plain + ",\nT\\a\\b\\c\\a";
  const std::string constant = "x\\cc+cc,\ncc\\3*4";
  const std::string fresh = progpass(redefined, progmach::refr);
  EXPECT_EQ(fresh, "Range The program must return an integer. Instead we encountered:\n(T2 (\\b (+1 b)))");
  for (progmach mach : {progmach::refr, progmach::best}) {
    EXPECT_EQ(progpass(plain, mach), "Empty 3");
    EXPECT_EQ(progpass(constant, mach), "Empty 24");
    EXPECT_EQ(progpass(redefined, mach), fresh);
    EXPECT_EQ(progpass(plain, mach), "Empty 3");
  }
  // The values whose addresses a program took are held until the reset.
  EXPECT_EQ(progpass("x\\(leak [ab] > 0) 1 0", progmach::refr), "Empty 1");
  EXPECT_EQ(bothkept().size(), 1u);
  // A handler a program installed, and a signal it has not handled yet.
  bothsigs()[23] = new hand("I");
  std::signal(23, bothsign);
  bothsign(23);
  progrset();
  EXPECT_TRUE(bothpool().empty());
  EXPECT_TRUE(bothkept().empty());
  EXPECT_EQ(bothsigs()[23], nullptr);
  EXPECT_EQ(bothrang, 0);
  struct sigaction now {};
  ASSERT_EQ(sigaction(23, nullptr, &now), 0);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST(Run, IdentityGivesTheArgumentVectorAddress) {
  progrset();
  ASSERT_EQ(progload(0, "x\\x").type, "Empty");
  char* argv[] = {nullptr};
  ASSERT_EQ(progexec(argv, progmach::refr).type, "Empty");
  EXPECT_TRUE(selfsame(progrslt(), ntgrmake(int64_t(reinterpret_cast<intptr_t>(argv)))));
}

// The older run step reduces "_" (or else the main expression) without an
// argument and stores whatever comes out.
TEST(Run, OlderStepRunsUnderscoreWithoutAnArgument) {
  struct row {
    const char* text;
    const char* type;
    const char* result;
  } rows[] = {
      {"I 9", "Empty", "9"},
      {"x\\0,\n_\\K (y\\y) 1", "Empty", "((\\ y) y)"},
      {"x\\0,\n_\\loop,\nloop\\I loop", "Cycle", "<cycle>"},
  };
  for (const row& r : rows) {
    progrset();
    ASSERT_EQ(progload(0, r.text).type, "Empty") << r.text;
    note e = progolde();
    EXPECT_EQ(e.type, r.type) << r.text;
    if (e.type == "Cycle") {
      EXPECT_EQ(e.name, "loop");
      EXPECT_EQ(e.mess, "Cycle detected on function [loop].");
    } else {
      EXPECT_EQ(progshow(progrslt()), r.result) << r.text;
    }
  }
}

TEST(Prog, ClipKeepsFiftySixBytes) {
  const std::string long57(57, 'q');
  std::string thousand;
  for (int i = 0; i < 1000; ++i) thousand += char('a' + i % 26);
  EXPECT_EQ(progclip(""), "");
  EXPECT_EQ(progclip(std::string(56, 'q')), std::string(56, 'q'));
  EXPECT_EQ(progclip(long57), std::string(53, 'q') + "...");
  EXPECT_EQ(progclip(thousand), progclip(thousand.substr(0, 57)));
  EXPECT_EQ(progclip(thousand).size(), 56u);
}

}  // namespace
