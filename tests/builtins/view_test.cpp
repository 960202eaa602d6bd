#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "terms/care.h"
#include "vals.h"

namespace {

class View : public SelfOath {};

hand viewword(uint64_t w) {
  double d;
  std::memcpy(&d, &w, sizeof d);
  return realleaf(d);
}

TEST_F(View, Table) {
  struct {
    const char* name;
    const char* x;
    std::string want;
  } cases[] = {
      {"buck", "p:ab", "[a]"},
      {"wave", "p:ab", "p:b"},
      {"buck", "p:\nx", "[[p]]"},
      {"buck", "p:[", "[[q]]"},
      {"buck", "p:]", "[[r]]"},
      {"buck", "p:", "Z"},
      {"wave", "p:", "Z"},
      {"buck", "r-0", "H"},
      {"buck", "r0", "K"},
      {"buck", "0", "K"},
      {"buck", "K", "K"},
      {"buck", "01", "H"},
      {"buck", "(J K (J H K))", "H"},
      {"wave", "5", "05"},
      {"wave", "05", "5"},
      {"wave", "0", "0"},
      {"wave", "r2.5", "r-2.5"},
      {"wave", "r-0", "r0"},
      {"buck", "0000", "K"},
      {"buck", "000", "K"},
      {"buck", "001", "H"},
      {"wave", "0000", "001"},
      {"wave", "000", "000"},
      {"wave", "00", "00"},
      {"flip", "3", "01"},
      {"flip", "01", "3"},
      {"flip", "6", "02"},
      {"flip", "2", "2"},
      {"flip", "5", "5"},
      {"flip", "12", "04"},
      {"flip", "0001", "15"},
      {"flip", "(J H (J K K))", "01"},
      {"flip", "H", "K"},
      {"flip", "K", "H"},
      {"flip", "p:abc", "p:cba"},
      {"flip", "p:", "p:"},
      {"buck", "[abc]", "[ab]"},
      {"buck", "([ab] [c])", "[ab]"},
      {"wave", "([ab] [c])", "[c]"},
      {"wave", "[a[bc]]", "[bc]"},
      {"buck", "[]", "Z"},
      {"wave", "[]", "Z"},
      {"flip", "[a[bc]d]", "[d[bc]a]"},
      {"flip", "r1", "Z"},
      {"flip", "rinf", "Z"},
      // Iron, and number forms that cannot be read.
      {"buck", "H", "Z"},
      {"wave", "H", "Z"},
      {"buck", "Z", "Z"},
      {"wave", "(K I)", "Z"},
      {"flip", "Z", "Z"},
      {"flip", "(K I)", "Z"},
      {"buck", "(J H H)", "Z"},
      {"wave", "(J H (J I K))", "Z"},
      {"flip", "(J H H)", "Z"},
      {"buck", "(J K (J K H))", "Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(valsshow(valscall(c.name, vals(c.x))), c.want) << c.name << " " << c.x;
  // The last character of a zits comes back as the tree of its bracket name.
  auto name = caremapc().find("c");
  ASSERT_NE(name, caremapc().end());
  EXPECT_EQ(valscall("wave", hand("[abc]")).nodetext(), name->second);
  EXPECT_EQ(valscall("buck", crclmake(std::string("\0z", 2))).nodetext(), std::string("[\0]", 3));
}

// A not-a-number holds the mantissa bits above its lowest set bit; flip
// reverses them and keeps sign, exponent and the marker; wave flips the sign
// and nothing else.
TEST_F(View, NotANumberBitStrings) {
  const uint64_t quiet = 0x7FF8000000000000;
  EXPECT_EQ(trueword(valscall("flip", viewword(quiet))), quiet);
  // Marker at bit 48, content bits 51 50 49 = 1 1 0 read backwards is 0 1 1.
  EXPECT_EQ(trueword(valscall("flip", viewword(0xFFFD000000000000))), 0xFFF7000000000000u);
  const uint64_t odd = 0x7FF0000000000001 | 0x000A5C3000000000;
  hand once = valscall("flip", viewword(odd));
  EXPECT_NE(trueword(once), odd);
  EXPECT_EQ(trueword(valscall("flip", once)), odd);
  EXPECT_EQ(trueword(valscall("wave", viewword(odd))), odd | (1ull << 63));
}

}  // namespace
