/*
 * Checks how single bytes are shown and sorted into kinds. charnopq turns a byte into a printable
 * image that no longer tells which of three classes it came from; nopqchar takes the class number
 * and the image and gives the byte back. The later tests cover character kinds, decimal text and
 * charshow, which gives several bytes the same character and so cannot be reversed.
 */
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "bytes/char.h"
#include "bytes/nopq.h"

namespace {

// Splits the 256 bytes into 94 printable ones (class 3), the same 94 with the high bit set (class
// 1) and the other 68 (class 2). Reading an image back needs the class: '~' stands for 0x7E in
// class 3, 0xFE in class 1 and 0x7F in class 2.
int nopqclass(int b) {
  if (b >= 33 && b <= 126) return 3;
  if (b >= 161 && b <= 254) return 1;
  return 2;
}

TEST(Char, NopqImages) {
  struct { int b; char image; } cases[] = {
      {0x00, 'J'}, {'\n', ','}, {0x1F, '['}, {' ', '_'},  {0x7F, '~'}, {0x9F, '8'},
      {0xA0, '9'}, {0xA1, '!'}, {0xFE, '~'}, {0xFF, ']'}, {'A', 'A'},  {0x91, '`'}};
  for (auto c : cases) EXPECT_EQ(charnopq(char(c.b)), c.image) << c.b;
}

// Every byte has a printable image, and the image with the byte's class
// names that byte alone.
TEST(Char, NopqIsTotalAndReadsBack) {
  bool seen[256] = {};
  for (int b = 0; b < 256; b++) {
    char image = charnopq(char(b));
    EXPECT_GE(uint8_t(image), 33) << b;
    EXPECT_LE(uint8_t(image), 126) << b;
    int back = uint8_t(nopqchar(uint8_t(nopqclass(b)), image));
    EXPECT_EQ(back, b);
    EXPECT_FALSE(seen[back]) << back;
    seen[back] = true;
  }
}

TEST(Nopq, Decoding) {
  EXPECT_EQ(nopqchar(2, 'j'), '\0');
  EXPECT_EQ(nopqchar(2, 'J'), '\0');
  EXPECT_EQ(nopqchar(1, 'a'), '\xE1');
  EXPECT_EQ(nopqchar(3, 'a'), 'a');
  EXPECT_EQ(nopqchar(1, ' '), ' ');
  EXPECT_EQ(nopqchar(2, '\n'), '\n');
  EXPECT_EQ(nopqchar(2, ','), '\n');
  EXPECT_EQ(nopqchar(2, '_'), ' ');
  EXPECT_EQ(nopqchar(2, '9'), '\xA0');
  EXPECT_EQ(nopqchar(2, ']'), '\xFF');
  // The fatal report goes to standard output; the death test reads standard error.
  EXPECT_DEATH((dup2(2, 1), nopqchar(2, '\x01')), "QUOBFAIL: nopqchar\n");
}

TEST(Char, Classes) {
  // The casts give the braced list one element type; with char and int mixed it could not be
  // deduced.
  for (int c : {int('_'), 0x01, 0xC0, 0x7F, int('a'), int('0'), 0x00}) EXPECT_TRUE(charword(char(c))) << c;
  for (int c : {' ', '\n', '[', '"', ']', '(', '?'}) EXPECT_FALSE(charword(char(c))) << c;
  for (int c : {'#', '@', '\n', ' ', '|', '\\'}) EXPECT_TRUE(charspac(char(c))) << c;
  for (int c : {int('!'), int('$'), int('~'), int('('), int('a'), 0x00}) EXPECT_FALSE(charspac(char(c))) << c;
  int spac = 0, punc = 0;
  for (int b = 0; b < 256; b++) {
    spac += charspac(char(b));
    punc += charpunc(char(b));
  }
  EXPECT_EQ(spac, 22);
  EXPECT_EQ(punc, 33);
  EXPECT_TRUE(charopen('{') && charopen('[') && charopen('('));
  EXPECT_FALSE(charopen(')'));
  EXPECT_TRUE(charclos('}') && charclos(']') && charclos(')'));
  for (char c : std::string("!\"$`~")) EXPECT_TRUE(charpref(c)) << c;
  EXPECT_FALSE(charpref('#'));
  EXPECT_TRUE(chardigt('0') && chardigt('9'));
  // '/' and ':' are the ASCII neighbours of the digits, and 0xB0 is '0' with the high bit set.
  EXPECT_FALSE(chardigt('/') || chardigt(':') || chardigt('\xB0'));
}

TEST(Char, TextsAndDisplay) {
  EXPECT_EQ(charstrg('\0'), std::string(1, '\0'));
  EXPECT_EQ(chardeci('A'), "65");
  // The byte is read as signed: 0xFF is 255 - 256 = -1.
  EXPECT_EQ(chardeci('\xFF'), "-1");
  EXPECT_EQ(chardeci('\x80'), "-128");
  struct { int b; char shown; } cases[] = {
      {'\n', '\n'}, {0x7F, '{'}, {0x80, '%'}, {0x81, '}'}, {0x82, '_'}, {0x83, '_'},
      {0x84, 'a'},  {0xFF, 'Y'}, {0xFE, 'Y'}, {0x00, '~'}, {0x01, '~'}, {0x1F, '='},
      {' ', ' '},   {'a', 'a'}};
  for (auto c : cases) EXPECT_EQ(charshow(char(c.b)), c.shown) << c.b;
}

}  // namespace
