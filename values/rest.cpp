/*
 * Reads a word from a tree of byte trees: restbyts collects the bytes, restword joins them and
 * restdubl reinterprets the result.
 */
#include "values/rest.h"

#include "host/must.h"
#include "values/octs.h"
#include "values/ress.h"
#include "bytes/word.h"

bool restsane(hand p) { return octsform(p, 'V', resssane); }

void restmust(hand a) { MUST(restsane(a)); }

std::string restbyts(hand p) {
  std::string s;
  for (int i = 0; i < 8; ++i) s += resschar(octspart(p, i));
  return s;
}

uint64_t restword(hand p) {
  std::string s = restbyts(p);
  uint64_t w = 0;
  // The unsigned cast keeps a byte of 0x80 or more from sign-extending over the higher bytes.
  for (int i = 0; i < 8; ++i) w |= uint64_t(static_cast<unsigned char>(s[i])) << (8 * i);
  return w;
}

double restdubl(hand p) { return worddubl(restword(p)); }
