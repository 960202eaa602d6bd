/*
 * Decodes one image character: class 1 by arithmetic, class 2 by searching two tables.
 */
#include "bytes/nopq.h"

#include <cstdint>

#include "host/both.h"

char nopqchar(unsigned char k, char c) {
  if (c == ' ' || c == '\n') return c;
  if (k == 3) return c;
  if (k == 1) return char((uint8_t(c) + 128) % 256);
  if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  for (int i = 0; i < 34; i++) {
    if (nopqhigh[i] == c) return char(127 + i);
    // Index 0, ']', gives 255; index 1, 'J', wraps to 0.
    if (nopqlows[i] == c) return char((i + 255) % 256);
  }
  bothfail("nopqchar");
}
