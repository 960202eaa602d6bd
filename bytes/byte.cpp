/*
 * Reads and sets bits by shift and mask; a position outside 0 to 7 reads as false but cannot be
 * set.
 */
#include "bytes/byte.h"

#include "host/must.h"

bool bytegetb(int64_t k, char c) { return k >= 0 && k < 8 && ((static_cast<unsigned char>(c) >> k) & 1); }

char bytesetb(int64_t a, bool b, char c) {
  MUST(a>=0);
  MUST(a<=7);
  unsigned char m = static_cast<unsigned char>(1u << a);
  unsigned char x = static_cast<unsigned char>(c);
  // Setting bit 3 of 1 gives 9; clearing bit 0 of 9 gives 8.
  return static_cast<char>(b ? (x | m) : (x & ~m));
}
