/*
 * Maps letters to control bytes by arithmetic, with ctrlcode checking its input before ctrlstrg
 * wraps the result.
 */
#include "bytes/ctrl.h"

#include "bytes/char.h"
#include "bytes/nopq.h"
#include "host/must.h"

bool ctrlsane(char u) { return (u >= 'a' && u <= 'z') || u == ' ' || u == '_'; }

void ctrlmust(char u) { MUST(ctrlsane(u)); }

char ctrlcode(char u) {
  ctrlmust(u);
  if (u == ' ') return 0x00;
  if (u == '_') return 0x1F;
  // For 'c' this gives 99 - 97 + 1 = 3.
  return char(u - 'a' + 1);
}

std::string ctrlstrg(char u) { return charstrg(ctrlcode(u)); }

std::string ctrlcstr(const char* s) { return std::string(s); }

char ctrlnopq(unsigned char k, char c) { return nopqchar(k, c); }
