/*
 * Checks builtins that look at a value's node as well as its content: its kind name, its length,
 * whether two handles share one node, the shared form of a term, and its address. The fixture
 * empties the leaf pool before each test, so a leaf pooled by one test cannot answer for another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "terms/both.h"
#include "terms/node.h"
#include "values/ntgr.h"
#include "vals.h"

namespace {

class Kind : public SelfOath {
 protected:
  void SetUp() override {
    SelfOath::SetUp();
    bothpool().clear();
  }
};

TEST_F(Kind, TypeNamesPooledLeaves) {
  struct {
    const char* x;
    const char* want;
  } cases[] = {
      {"p:ab", "[post]"}, {"r2.5", "[real]"}, {"K", "[bits]"},       {"012", "[bits]"},
      {"00", "[bits]"},   {"(J K K)", "[bits]"}, {"[ab]", "[zits]"}, {"([a] [b])", "[zits]"},
      {"H", "[iron]"},    {"Z", "[iron]"},    {"((\\ a) a)", "[iron]"},
  };
  for (const auto& c : cases) EXPECT_EQ(valsshow(valscall("type", vals(c.x))), c.want) << c.x;
  // One node per name: the first call pools it, and a literal pooled before is that node.
  EXPECT_EQ(valscall("type", vals("1")), valscall("type", vals("2")));
  hand lit("[zits]");
  // The calls above have pooled "[zits]" already, and emplace keeps an existing entry, so the pool
  // is emptied before lit goes in.
  bothpool().clear();
  bothpool().emplace("[zits]", lit);
  EXPECT_EQ(valscall("type", vals("[ab]")), lit);
  EXPECT_NE(valscall("type", vals("[ab]")), valscall("type", vals("p:ab")));
}

// A number measures as its decimal text with the sign digit, so minus 10 is 010 and gives 3; a
// string counts its brackets too, so [[p]] gives 5.
TEST_F(Kind, RankMeasures) {
  struct {
    const char* x;
    const char* want;
  } cases[] = {
      {"p:", "0"},      {"p:abcde", "5"},   {"r1", "8"},        {"K", "1"},
      {"0", "1"},       {"123", "3"},       {"0123", "4"},      {"000", "3"},
      {"(J K (J H 5))", "3"},  // the list of -10
      {"[]", "2"},      {"[abc]", "5"},     {"[[p]]", "5"},     {"([ab] [c])", "7"},
      {"H", "Z"},       {"Z", "Z"},         {"(J H H)", "Z"},   {"((\\ a) a)", "Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(valsshow(valscall("rank", vals(c.x))), c.want) << c.x;
  // At 64 bytes the count in a post's header takes a second character.
  EXPECT_EQ(valsshow(valscall("rank", crclmake(std::string(64, 'x')))), "64");
  // An appended character counts as its one byte of the flat text.
  hand abc = hand("[ab]")(valscall("wave", hand("[c]")));
  EXPECT_EQ(valsshow(valscall("rank", abc)), "5");
}

TEST_F(Kind, RawsComparesNodes) {
  hand a = vals("p:ab"), b = vals("p:ab");
  EXPECT_EQ(valsshow(valscall("raws", a, a)), "K");
  EXPECT_EQ(valsshow(valscall("raws", a, b)), "H");
  // Equal bytes in two nodes differ until tern maps both to one leaf.
  EXPECT_EQ(valsshow(valscall("raws", valscall("tern", a), valscall("tern", b))), "K");
  hand z("Z");
  EXPECT_EQ(valsshow(valscall("raws", z, z)), "K");
}

TEST_F(Kind, TernSharesLeavesNeverApplications) {
  hand x = hand("J")(hand("K"), hand("K"));
  hand t = valscall("tern", x);
  EXPECT_NE(t, x);
  EXPECT_EQ(t.r(), t.q().r());
  EXPECT_EQ(valscall("tern", hand("K")), t.r());
  hand z("Z");
  EXPECT_EQ(valscall("tern", z), z);
}

TEST_F(Kind, LeakAnswersTheHeaderAndKeepsTheNode) {
  // raw takes no count of its own; it stays valid past the block because the two leaks keep
  // theirs.
  node* raw;
  std::string address;
  {
    hand x = vals("p:ab");
    raw = x.n;
    address = valsshow(valscall("leak", x));
    EXPECT_EQ(valsshow(valscall("leak", x)), address);
    EXPECT_EQ(raw->head & NODECOUNT, 3u);  // this handle and two leaks
  }
  EXPECT_EQ(raw->head & NODECOUNT, 2u);
  hand a(address);
  char* p = ntgrptrb(a);
  EXPECT_EQ(p, reinterpret_cast<char*>(raw));
  // The text starts 8 bytes into the node; six bytes cover (a)ab and its closing NUL.
  EXPECT_EQ(std::memcmp(p + 8, "(a)ab", 6), 0);
}

}  // namespace
