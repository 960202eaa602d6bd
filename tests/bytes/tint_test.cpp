// Colour numbers, the terminal's colour parameters and screen cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bytes/ansi.h"
#include "bytes/rgbe.h"
#include "bytes/tint.h"

namespace {

// Only the numbers 1 to 3 name a colour; the neighbours 0 and 4 and negative numbers are refused,
// fatally where a text or code is asked for.
TEST(Rgbe, ColourNumbersAndTheirEscapes) {
  EXPECT_EQ(rgbetext(1), "\x1br");
  EXPECT_EQ(rgbetext(2), "\x1bg");
  EXPECT_EQ(rgbetext(3), "\x1by");
  for (int64_t u = 1; u <= 3; u++) EXPECT_EQ(rgbecode(u), u);
  for (int64_t u : {int64_t(0), int64_t(4), int64_t(-1), INT64_MIN}) EXPECT_FALSE(rgbesane(u)) << u;
  EXPECT_DEATH(rgbetext(0), "Assertion failed: rgbesane\\(u\\), ");
  EXPECT_DEATH(rgbecode(4), "Assertion failed: rgbesane\\(u\\), ");
  EXPECT_DEATH(rgbemust(-1), "Assertion failed: rgbesane\\(u\\), ");
}

TEST(Ansi, ForegroundParameters) {
  // Colours 0 to 7 count up from 30 and colours 8 to 15 from 90, so the parameter jumps from 37 to
  // 90 between 7 and 8.
  struct { unsigned char colour; int64_t parameter; } rows[] = {{0, 30}, {7, 37}, {8, 90}, {15, 97}};
  for (auto r : rows) EXPECT_EQ(ansifore(r.colour), r.parameter) << int(r.colour);
}

TEST(Tint, BlankCells) {
  uint16_t x = tintfill(1);
  // The high byte holds the colours and the low byte the character: 0x11 is colour 1 on colour 1,
  // and 0x20 is a space.
  EXPECT_EQ(x, 0x1120);
  EXPECT_FALSE(tintsome(x));
  EXPECT_FALSE(tinthide(x));
  EXPECT_FALSE(tintctrl(x));
  EXPECT_EQ(tintglyf(x), ' ');
  EXPECT_EQ(tintback(x), 1);
  // 0xA0 on one colour is blank too, and high.
  x = tintmake(0xA0, 0x00);
  EXPECT_FALSE(tintsome(x));
  EXPECT_TRUE(tinthigh(x));
}

TEST(Tint, ColoursAndGlyphs) {
  uint16_t x = tintmake('A', 0x1F);
  // The upper half of the colour byte is the background, 1, and the lower half the foreground, 15.
  EXPECT_EQ(x, 0x1F41);
  EXPECT_EQ(tintfore(x), 15);
  EXPECT_EQ(tintback(x), 1);
  EXPECT_EQ(tintglyf(x), 'A');
  EXPECT_TRUE(tintsome(x));
  EXPECT_FALSE(tintctrl(x));
  // A hidden control cell is drawn in a colour that stands out.
  x = tintmake(0x01, 0x77);
  EXPECT_TRUE(tinthide(x));
  EXPECT_TRUE(tintctrl(x));
  EXPECT_EQ(tintglyf(x), 'A');
  // Where both colours are equal, the expected foreground is 15 minus the background: 15-7 gives
  // 8, and the cases below give 15-9=6, 15-0=15 and 15-15=0.
  EXPECT_EQ(tintfore(x), 8);
  EXPECT_EQ(tintfore(tintmake(0x01, 0x99)), 6);
  EXPECT_EQ(tintfore(tintmake('x', 0x00)), 15);
  EXPECT_EQ(tintfore(tintmake('x', 0xFF)), 0);
}

TEST(Tint, GlyphTable) {
  // The low seven bits choose the glyph, so 0x80 looks like 0x00 and 0xC1 like 'A'. A space shows
  // as '<' and counts as control here because colour byte 0x07 has two different colours, unlike
  // the blank cells above.
  struct { unsigned char c; char glyph; bool ctrl; } rows[] = {
      {0x00, '[', true}, {0x01, 'A', true}, {0x1A, 'Z', true}, {0x1B, '(', true}, {0x1C, ')', true},
      {0x1D, '{', true}, {0x1E, '}', true}, {0x1F, ']', true}, {0x20, '<', true}, {0x21, '!', false},
      {0x7E, '~', false}, {0x7F, '>', true},  {0x80, '[', true}, {0xA0, '<', true}, {0xC1, 'A', false},
      {0xFF, '>', true}};
  for (auto r : rows) {
    uint16_t x = tintmake(r.c, 0x07);
    EXPECT_EQ(tintglyf(x), r.glyph) << int(r.c);
    EXPECT_EQ(tintctrl(x), r.ctrl) << int(r.c);
  }
}

TEST(Tint, HighCharacters) {
  // With differing colours 0xA0 is drawn as a control character and is not high, though on one
  // colour it was.
  EXPECT_FALSE(tinthigh(tintmake(0xA0, 0x07)));
  EXPECT_TRUE(tinthigh(tintmake(0xC1, 0x07)));
  EXPECT_TRUE(tinthigh(tintmake(0xA1, 0x07)));
  EXPECT_TRUE(tinthigh(tintmake(0xFE, 0x07)));
  for (int c = 0x80; c <= 0x9F; c++) EXPECT_FALSE(tinthigh(tintmake(uint8_t(c), 0x00))) << c;
  EXPECT_FALSE(tinthigh(tintmake(0xFF, 0x00)));
  EXPECT_FALSE(tinthigh(tintmake('A', 0x00)));
}

}  // namespace
