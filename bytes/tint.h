// tint: 16-bit screen cells. Bits 0 to 7 hold the character byte, 8 to 11 the
// foreground colour, 12 to 15 the background. A cell whose foreground equals
// its background is blank when the low 7 bits of its character are 0x20 (a
// blank or 0xA0), hidden otherwise.
#pragma once

#include <cstdint>

// The cell of character a and attribute b (foreground in its low four bits,
// background in its high four).
uint16_t tintmake(unsigned char a, unsigned char b);
uint16_t tintfill(unsigned char c);  // the blank cell of colour c (0 to 15) on itself
unsigned char tintback(uint16_t x);  // the background colour
// The colour the glyph is drawn in: the foreground, but for a hidden cell one
// that stands out from its background.
unsigned char tintfore(uint16_t x);
bool tintsome(uint16_t x);           // the cell is not blank
bool tinthide(uint16_t x);           // the cell is hidden
bool tintctrl(uint16_t x);           // not blank, and shows a control glyph (low 7 bits 0x7F or at most 0x20)
char tintglyf(uint16_t x);           // the glyph drawn for the cell
bool tinthigh(uint16_t x);           // the character is 0xA1 to 0xFE, or 0xA0 in a cell of one colour
