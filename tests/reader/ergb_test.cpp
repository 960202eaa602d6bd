/*
 * Checks the decoding of text in which a colour escape sets how the characters after it map to
 * bytes. ergbrgbe gives the class of an escape, ergbgood tells whether a whole text can be
 * decoded, and ergbcode decodes it. Decodable texts go through both of the latter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bytes/rgbe.h"
#include "reader/ergb.h"

namespace {

const std::string E = "\x1b";

TEST(Ergb, EscapesAndTheirColours) {
  EXPECT_EQ(ergbrgbe(E + "r"), 1);
  EXPECT_EQ(ergbrgbe(E + "g"), 2);
  EXPECT_EQ(ergbrgbe(E + "y"), 3);
  for (int64_t u = 1; u <= 3; u++) EXPECT_EQ(ergbrgbe(rgbetext(u)), u);
  for (std::string u : {E + "z", E, std::string("r"), E + "r ", E + "R"}) EXPECT_FALSE(ergbsane(u)) << u;
  EXPECT_DEATH(ergbrgbe(E + "z"), "Assertion failed: ergbsane\\(u\\), ");
  EXPECT_DEATH(ergbmust("g"), "Assertion failed: ergbsane\\(u\\), ");
}

TEST(Ergb, DecodedBytes) {
  // Without an escape, characters stand for themselves. Red adds 128, so A (0x41) becomes 0xC1,
  // but it leaves space and newline alone. An escape with nothing after it adds no byte.
  struct { std::string text; std::string bytes; } rows[] = {
      {"", ""},
      {"ab", "ab"},
      {E + "rA", "\xc1"},
      {E + "gJ", std::string(1, '\0')},
      {E + "gj", std::string(1, '\0')},
      {E + "gA", "\x01"},
      {E + "g]~,", "\xff\x7f\n"},
      {E + "r\n", "\n"},
      {E + "r " + E + "g ", "  "},
      {E + "rA" + E + "yA", "\xc1" "A"},
      {"a" + E + "r", "a"},
  };
  for (auto& r : rows) {
    EXPECT_TRUE(ergbgood(r.text)) << r.text;
    EXPECT_EQ(ergbcode(r.text), r.bytes) << r.text;
  }
}

// Every byte has a colour-escaped text: class 3 for the plain ones, class 1
// for the bytes from 0xA1 up but 0xFF, class 2 for the rest.
TEST(Ergb, EveryByteCanBeWritten) {
  const char g[] = "J" "ABCDEFGHI" "," "KLMNOPQRSTUVWXYZ" "(){}[";
  for (int b = 0; b < 256; b++) {
    std::string text;
    // Newline has to be taken here, before the branch for bytes below 0x20, so entry 10 of g goes
    // unused. The string in the last branch starts at byte 127, so 0xA0 is its index 33, the "9".
    if ((b >= 0x20 && b <= 0x7E) || b == '\n') text = std::string(1, char(b));
    else if (b >= 0xA1 && b <= 0xFE) text = E + "r" + char(b - 128);
    else if (b < 0x20) text = E + "g" + g[b];
    else if (b == 0xFF) text = E + "g]";
    else text = E + "g" + "~!@#$%^&*<>-|+/=\\.`'\":;?0123456789"[b - 127];
    ASSERT_TRUE(ergbgood(text)) << b;
    EXPECT_EQ(ergbcode(text), std::string(1, char(b))) << b;
  }
}

TEST(Ergb, TextsThatAreNotColourEscaped) {
  for (std::string t : {"a" + E + "z", std::string("a\tb"), E + "[0m", std::string("\xc3\xa9")})
    EXPECT_FALSE(ergbgood(t)) << t;
  // An escape character that ends the text stops even ergbgood. For an unknown escape or a byte
  // that is not plain it answers false, and ergbcode is the one that dies.
  EXPECT_DEATH(ergbgood(E), "Assertion failed: mailsane\\(u\\), ");
  EXPECT_DEATH(ergbcode("a" + E), "Assertion failed: mailsane\\(u\\), ");
  EXPECT_DEATH(ergbcode("a" + E + "z"), "Assertion failed: h.size\\(\\)==1, ");
  EXPECT_DEATH(ergbcode("a\tb"), "Assertion failed: cusssane\\(u\\), ");
}

}  // namespace
