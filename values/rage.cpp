/*
 * Maps signed positions to positive indices and back by parity, and steps between neighbours.
 */
#include "values/rage.h"

#include "host/must.h"

int64_t rageindx(int64_t x) { return x >= 0 ? 2 * x + 1 : -2 * x; }

int64_t rageposn(int64_t i) {
  ragemust(i);
  return i % 2 != 0 ? (i - 1) / 2 : -(i / 2);
}

// Index 1 (position 0) steps to 2 (position -1), where the even indices begin.
int64_t ragedown(int64_t i) {
  if (i == 1) return 2;
  return i % 2 == 0 ? i + 2 : i - 2;
}

int64_t rageupwd(int64_t i) {
  if (i == 2) return 1;
  return i % 2 == 0 ? i - 2 : i + 2;
}

bool ragesane(int64_t i) { return i > 0; }

void ragemust(int64_t i) { MUSTSAY(ragesane(i), "ragesane(u)"); }
