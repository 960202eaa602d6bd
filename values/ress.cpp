/*
 * Reads a byte from a V tree by adding up coolmask over its eight parts, after asserting the shape
 * that octspart walks.
 */
#include "values/ress.h"

#include "host/must.h"
#include "bytes/char.h"
#include "values/cool.h"
#include "values/octs.h"

bool resssane(hand p) { return octsform(p, 'V', coolsane); }

void ressmust(hand a) { MUST(resssane(a)); }

uint8_t ressbyte(hand p) {
  ressmust(p);
  uint64_t byte = 0;
  for (int i = 0; i < 8; ++i) byte += coolmask(octspart(p, i), uint64_t(1) << i);
  return uint8_t(byte);
}

std::string resschar(hand p) { return charstrg(char(ressbyte(p))); }
