/*
 * Checks how cussshow turns raw bytes into printable text, with colour marking the bytes that were
 * not plain. A table pins exact outputs, a loop runs over all 256 byte values and also checks
 * cusssane, and a death test covers cussmust.
 */
#include <gtest/gtest.h>

#include <string>

#include "reader/cuss.h"

namespace {

const std::string plain = "\x1b[m", green = "\x1b[32m", red = "\x1b[31m";

TEST(Cuss, ColourOnlyWhereTheClassChanges) {
  // Bytes 0x01 0xC8 give a green A, then a red H (0xC8 - 128 = 0x48) with no reset between them. A
  // newline is plain, so it forces a reset and a second green after it. A text that ends in colour
  // gets a final reset.
  struct row {
    std::string text, shown;
  } rows[] = {
      {"", ""},
      {"Error.\n Type: x ~\n", "Error.\n Type: x ~\n"},
      {"a\x01" "b", "a" + green + "A" + plain + "b"},
      {"x\xc8", "x" + red + "H" + plain},
      {"\x01\xc8", green + "A" + red + "H" + plain},
      {"\x01\x02", green + "AB" + plain},
      {"\x01\n\x02", green + "A" + plain + "\n" + green + "B" + plain},
      {std::string(1, '\0'), green + "J" + plain},
      {"\t\xff\x7f\x9f", green + "I]~8" + plain},
      {"\xa1\xfe", red + "!~" + plain},
      // Byte 160 shows as the green "9", which reads back as 160.
      {"\xa0", green + "9" + plain},
      {"\xa0\xa1 ", green + "9" + red + "!" + plain + " "},
  };
  for (const row& r : rows) EXPECT_EQ(cussshow(r.text), r.shown) << r.text;
}

// Every byte comes out as exactly one visible character.
TEST(Cuss, EveryByteShowsAsOneCharacter) {
  for (int b = 0; b < 256; ++b) {
    std::string shown = cussshow(std::string(1, char(b)));
    for (const std::string& s : {plain, green, red}) {
      // The escapes are cut out first, so that the size below counts visible characters only.
      for (size_t at; (at = shown.find(s)) != std::string::npos;) shown.erase(at, s.size());
    }
    ASSERT_EQ(shown.size(), 1u) << b;
    const unsigned char c = shown[0];
    EXPECT_TRUE(c == '\n' || (c >= 32 && c <= 126)) << b;
    EXPECT_EQ(cusssane(char(b)), b == 10 || (b >= 32 && b <= 126)) << b;
  }
}

TEST(CussDeath, MustAssertsPlain) {
  EXPECT_TRUE(cussmust('a'));
  EXPECT_DEATH(cussmust(1), "cusssane\\(u\\)");
}

}  // namespace
