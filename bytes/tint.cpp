/*
 * Builds 16-bit cells and reads them back by shifts and masks, keeping no state. Whether
 * foreground equals background is the central test: tintsome, tinthide and tintfore rest on it,
 * and tintctrl and tintglyf reach it through tintsome.
 */
#include "bytes/tint.h"

namespace {

unsigned char tintchar(uint16_t x) { return x & 0xFF; }
unsigned char tintlows(uint16_t x) { return x & 0x7F; }
unsigned char tintforg(uint16_t x) { return (x >> 8) & 0x0F; }
bool tintflat(uint16_t x) { return tintforg(x) == tintback(x); }

// Glyphs of the low 7 bits 0x1B to 0x1F.
const char tintescs[] = "(){}]";

}  // namespace

uint16_t tintmake(unsigned char a, unsigned char b) { return uint16_t(b * 256 + a); }

uint16_t tintfill(unsigned char c) { return uint16_t(c * 0x1100 + 0x20); }

unsigned char tintback(uint16_t x) { return x >> 12; }

unsigned char tintfore(uint16_t x) {
  unsigned char k = tintback(x);
  if (!tintflat(x)) return tintforg(x);
  // Lands in the other half of the 16 colours, so it never equals the background: 0 gives 15, 7
  // gives 8, 8 gives 7.
  return (7 - k % 8) + (k < 8 ? 8 : 0);
}

bool tintsome(uint16_t x) { return !(tintflat(x) && tintlows(x) == 0x20); }

bool tinthide(uint16_t x) { return tintflat(x) && tintlows(x) != 0x20; }

bool tintctrl(uint16_t x) {
  unsigned char b = tintlows(x);
  return tintsome(x) && (b == 0x7F || b <= 0x20);
}

char tintglyf(uint16_t x) {
  unsigned char b = tintlows(x);
  if (!tintsome(x)) return ' ';
  if (b >= 0x21 && b <= 0x7E) return char(b);
  if (b == 0x00) return '[';
  if (b <= 0x1A) return char(b + 0x40);
  if (b <= 0x1F) return tintescs[b - 0x1B];
  if (b == 0x20) return '<';
  return '>';  // 0x7F
}

bool tinthigh(uint16_t x) {
  unsigned char c = tintchar(x);
  return (c >= 0xA1 && c <= 0xFE) || (c == 0xA0 && tintflat(x));
}
