/*
 * Classifies single bytes, by lookup in two character sets or by direct comparison, and turns them
 * into text or a single display character, all without state.
 */
#include "bytes/char.h"

#include <cstdint>
#include <cstdio>

#include "bytes/nopq.h"

namespace {

// Sets are compared byte for byte over their exact length, so NUL is in none.
bool charmemb(const char* set, size_t n, char c) {
  for (size_t k = 0; k < n; k++)
    if (set[k] == c) return true;
  return false;
}

const char kSpac[] = "\n #%&'*+,-./:;<=>?@\\^|";
const char kPunc[] = "~!@#$%^&*<>-|+/=\\.`'\":;?(){},[] \n";

}  // namespace

bool charspac(char c) { return charmemb(kSpac, sizeof kSpac - 1, c); }

bool charpunc(char c) { return charmemb(kPunc, sizeof kPunc - 1, c); }

// A plain complement, so NUL, control bytes other than newline and bytes from 0x80 up count as
// word bytes.
bool charword(char c) { return !charpunc(c); }

bool charopen(char c) { return c == '(' || c == '[' || c == '{'; }

bool charclos(char c) { return c == ')' || c == ']' || c == '}'; }

bool charpref(char c) { return c == '!' || c == '"' || c == '$' || c == '`' || c == '~'; }

bool chardigt(char c) { return c >= '0' && c <= '9'; }

bool charokay(char) { return true; }

std::string charstrg(char c) { return std::string(1, c); }

std::string chardeci(char c) {
  char b[99];
  std::snprintf(b, sizeof b, "%d", int(static_cast<signed char>(c)));
  return b;
}

char charnopq(char c) {
  unsigned b = uint8_t(c);
  if (b >= 33 && b <= 126) return char(b);
  if (b >= 161 && b <= 254) return char(b - 128);
  if (b >= 127 && b <= 160) return nopqhigh[b - 127];
  // Only 0 to 32 and 255 get here; adding one modulo 256 puts 255 at index 0 and 32 at index 33.
  return nopqlows[(b + 1) % 256];
}

char charshow(char c) {
  static const char kHigh[] = "_abcdefghijklmnopqrustvwzxy0123456789ABCDEFGHIJKLMNOPQRUSTVWZXY";
  static const char kCtrl[] = "~!@#$%^&*<>-|+/=";
  signed char s = static_cast<signed char>(c);
  if (c == '\n') return c;
  if (uint8_t(c) == 0x7F) return '{';
  if (uint8_t(c) == 0x80) return '%';
  if (uint8_t(c) == 0x81) return '}';
  // 0x80 must be gone by now, as it would give index -1; -126 to -1 map in pairs onto 0 to 62, so
  // 0xFE and 0xFF share one.
  if (s < 0) return kHigh[(s + 126) / 2];
  if (s < 32) return kCtrl[s / 2];
  return c;
}
