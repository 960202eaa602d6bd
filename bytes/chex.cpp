/*
 * Converts between values 0 to 15 and hexadecimal digits; chexbyte reads both letter cases but
 * chexchar writes upper case, so 'a' comes back as 'A'.
 */
#include "bytes/chex.h"

#include "host/must.h"
#include "host/both.h"

char chexchar(int64_t u) {
  MUST(u>=0);
  MUST(u<16);
  return "0123456789ABCDEF"[u];
}

bool chextest(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

char chexbyte(char c) {
  if (c >= '0' && c <= '9') return char(c - '0');
  if (c >= 'A' && c <= 'F') return char(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return char(c - 'a' + 10);
  bothfail("chexbyte");
}
