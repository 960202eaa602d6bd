/*
 * Handles one bit position, updating the caller's carry or borrow in place.
 */
#include "values/full.h"

int fulladdb(int& c, int a, int b) {
  int s = a ^ b ^ c;
  c = (a + b + c) >= 2 ? 1 : 0;
  return s;
}

int fullsubb(int& w, int a, int b) {
  int d = a - b - w;
  w = d < 0 ? 1 : 0;
  // 0 - 1 - 1 is -2: difference bit 0, borrow 1.
  return (d & 1) ? 1 : 0;
}
