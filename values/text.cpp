/*
 * Passes a text on to linenuls and prints 32-bit integers in decimal.
 */
#include "values/text.h"

#include <cstdio>
#include <utility>

#include "terms/hand.h"

std::string textswap(std::string s) { return linenuls(std::move(s)); }

std::string textintd(int32_t i) {
  char buffer[99];
  std::snprintf(buffer, 98, "%d", i);
  return buffer;
}
