#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/back.h"
#include "engine/huge.h"
#include "values/ntgr.h"

namespace {

// A literal of the given number of digits, negative or not; now and then a
// boundary of the small items or of the limbs.
std::string hugelit(std::mt19937_64& g, int digits, bool neg) {
  static const char* edges[] = {"4611686018427387904", "4611686018427387903", "4611686018427387905",
                                "1000000000", "999999999", "1000000000000000000", "9223372036854775808"};
  std::string s;
  if (g() % 8 == 0) {
    s = edges[g() % 7];
  } else {
    s += char('1' + g() % 9);
    for (int i = 1; i < digits; ++i) s += char('0' + g() % 10);
  }
  return neg ? "0" + s : s;
}

item hugeitem(const std::string& lit) { return backitem(hand(lit)); }

std::string hugetext(item x) { return backterm(x).nodetext(); }

// Every operator on integers of every size, against the exact arithmetic of
// the builtins on the literals.
TEST(Huge, OperatorsAgreeWithTheIntegerArithmetic) {
  std::mt19937_64 g(20);
  const int sizes[] = {1, 2, 9, 10, 18, 19, 20, 27, 28, 40, 90, 300, 7000};
  for (int round = 0; round < 3000; ++round) {
    std::string a = hugelit(g, sizes[g() % 13], g() % 2), b = hugelit(g, sizes[g() % 13], g() % 2);
    if (round % 10 == 0) b = round % 20 ? "1" : "01";
    item x = hugeitem(a), y = hugeitem(b);
    SCOPED_TRACE(a + " " + b);
    hand ha(a), hb(b);
    struct {
      char op;
      hand want;
    } rows[] = {{'+', ntgrplus(ha, hb)}, {'-', ntgrsubt(ha, hb)}, {'*', ntgrmult(ha, hb)},
                {'/', ntgrquot(ha, hb)}, {'%', ntgrmodu(ha, hb)}};
    for (auto& r : rows) {
      item out;
      if (!hugecalc(r.op, x, y, out)) {
        EXPECT_TRUE(r.op == '/' || r.op == '%');  // two huge operands: left to the builtin
        continue;
      }
      EXPECT_EQ(hugetext(out), r.want.nodetext()) << r.op;
      itemdrop(out);
    }
    int c = hugeordr(x, y);
    EXPECT_EQ(c < 0, ntgrless(ha, hb));
    EXPECT_EQ(c == 0, ntgrtext(ha) == ntgrtext(hb));
    itemdrop(x);
    itemdrop(y);
  }
}

// Literals come in as small or huge items as their size says, and read back
// as the same text; other digit leaves stay nodes.
TEST(Huge, LiteralsComeInAndGoBackUnchanged) {
  for (const char* lit : {"0", "7", "07", "4611686018427387903", "04611686018427387904",
                          "4611686018427387904", "123456789012345678901234567890", "0999999999999999999999"}) {
    item x = hugeitem(lit);
    EXPECT_EQ(hugetext(x), lit);
    itemdrop(x);
  }
  EXPECT_TRUE(itemsmal(hugeitem("04611686018427387904")));
  item huge = hugeitem("4611686018427387904");
  EXPECT_TRUE(hugesane(huge));
  itemdrop(huge);
  for (const char* other : {"00", "0012", "12a"}) {
    item x = hugeitem(other);
    EXPECT_FALSE(itemsmal(x) || hugesane(x)) << other;
    itemdrop(x);
  }
}

}  // namespace
