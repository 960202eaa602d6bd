#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "vals.h"

namespace {

class Cmpr : public SelfOath {};

// The four answers less, gteq, same, diff for x and y, as four letters.
std::string cmprfour(const hand& x, const hand& y) {
  std::string r;
  for (const char* name : {"less", "gteq", "same", "diff"}) r += valscall(name, x, y).nodetext();
  return r;
}

TEST_F(Cmpr, Table) {
  struct {
    const char* x;
    const char* y;
    const char* want;  // less gteq same diff
  } cases[] = {
      // Kinds order values of different kinds, whatever the numbers.
      {"1", "r2.5", "HKHK"},
      {"1", "r1", "HKHK"},
      {"p:zz", "r0", "KHHK"},
      {"p:zz", "0", "KHHK"},
      {"r9", "p:", "HKHK"},
      {"K", "0", "HKKH"},
      {"03", "03", "HKKH"},
      {"04", "03", "KHHK"},
      {"03", "04", "HKHK"},
      {"100000000000000000000", "99999999999999999999", "HKHK"},
      {"(J H K)", "1", "HKKH"},
      {"(J K (J H K))", "01", "HKKH"},
      {"p:\xff", "p:\x01", "HKHK"},
      {"p:", "p:a", "KHHK"},
      {"p:ab", "p:ab", "HKKH"},
      {"p:ab", "p:abc", "KHHK"},
      {"r-0", "r0", "HKKH"},
      {"r1", "r2", "KHHK"},
      {"0001", "0000", "KHHK"},
      {"0000", "0000", "HKKH"},
      {"001", "0001", "KHHK"},
      {"00", "000", "KHHK"},  // the void lowest
      {"00", "00", "HKKH"},
      {"(J K (J K (J K K)))", "0000", "HKKH"},
      {"0001", "5", "HKHK"},
      {"0001", "[a]", "KHHK"},
      {"(J K (J K H))", "0000", "ZZZZ"},
      {"[ab]", "[ab]", "HKKH"},
      {"[ab]", "[b]", "KHHK"},
      {"[[p]]", "[a]", "KHHK"},  // a newline sorts by its spelling
      {"([a] [b])", "[a[b]]", "HKKH"},
      {"[]", "p:", "HKHK"},
      {"[]", "r1", "HKHK"},
      {"[a]", "5", "HKHK"},
      {"(K I)", "[a]", "ZZZZ"},
      // Iron and number forms that cannot be read answer "Z".
      {"(K I)", "(K I)", "ZZZZ"},
      {"Z", "1", "ZZZZ"},
      {"1", "Z", "ZZZZ"},
      {"H", "H", "ZZZZ"},
      {"(J H H)", "1", "ZZZZ"},
      {"p:", "(J K K)", "ZZZZ"},
  };
  for (const auto& c : cases) EXPECT_EQ(cmprfour(vals(c.x), vals(c.y)), c.want) << c.x << " " << c.y;
}

// Every answer of a small-integer path is the exact code's, at the bounds
// of a word and just beyond them too.
TEST_F(Cmpr, SmallIntegersGiveTheExactAnswers) {
  struct {
    const char* x;
    const char* y;
    const char* want;  // less gteq same diff
  } cases[] = {
      {"9223372036854775807", "9223372036854775808", "KHHK"},
      {"09223372036854775808", "09223372036854775809", "HKHK"},
      {"09223372036854775808", "9223372036854775807", "KHHK"},
      {"K", "0", "HKKH"},
      {"0", "01", "HKHK"},
      {"00", "0", "HKHK"},  // a dyadic number comes after every integer
  };
  for (const auto& c : cases) EXPECT_EQ(cmprfour(vals(c.x), vals(c.y)), c.want) << c.x << " " << c.y;
  std::mt19937_64 rng(31);
  for (int i = 0; i < 20000; ++i) {
    hand x = valsword(rng), y = valsword(rng);
    bool less = ntgrless(x, y), same = ntgrtext(x) == ntgrtext(y);
    std::string want = std::string(less ? "K" : "H") + (ntgrgteq(x, y) ? "K" : "H") + (same ? "KH" : "HK");
    ASSERT_EQ(cmprfour(x, y), want) << x.nodetext() << " " << y.nodetext();
  }
}

TEST_F(Cmpr, NotANumberIsUnordered) {
  hand n = realleaf(std::nan(""));
  EXPECT_EQ(cmprfour(n, n), "HHHK");
  EXPECT_EQ(cmprfour(n, vals("r1")), "HHHK");
}

}  // namespace
