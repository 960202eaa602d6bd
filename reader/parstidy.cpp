/*
 * Normalises layout, meaning blanks and newlines. Both functions trim the two ends; parstidy then
 * walks the rest once, copying square-bracket literals almost unchanged and shrinking each run of
 * layout elsewhere to one newline, one blank or nothing.
 */
#include "reader/pars.h"

#include <string>

#include "bytes/char.h"

namespace {

bool parslayo(char c) { return c == ' ' || c == '\n'; }

}  // namespace

// ---------------------------------------------------------------------------
// Tidy pass

std::string parstrim(std::string_view text) {
  size_t s = 0, e = text.size();
  while (s < e && parslayo(text[s])) ++s;
  while (e > s && parslayo(text[e - 1])) --e;
  return std::string(text.substr(s, e - s));
}

std::string parstidy(std::string_view text) {
  size_t s = 0, e = text.size();
  while (s < e && parslayo(text[s])) ++s;
  while (e > s && parslayo(text[e - 1])) --e;
  std::string out;
  out.reserve(e - s);
  size_t j = s;
  while (j < e) {
    char c = text[j];
    if (c == '[') {
      // A literal: copied to the "]" that closes it; a newline vanishes with
      // the blanks directly before it.
      int64_t depth = 0, pending = 0;
      for (; j < e; ++j) {
        char d = text[j];
        if (d == '\n') {
          pending = 0;
          continue;
        }
        if (d == ' ') {
          ++pending;
          continue;
        }
        // Blanks wait in pending until another byte follows: "a", two blanks, a newline, one blank
        // and "b" come out as "a b".
        out.append(pending, ' ');
        pending = 0;
        out += d;
        if (d == '[') ++depth;
        if (d == ']' && --depth == 0) break;
      }
      ++j;
    } else if (parslayo(c)) {
      size_t k = j;
      bool line = false;
      while (k < e && parslayo(text[k])) line |= text[k++] == '\n';
      // Trimming left a non-layout byte at s and at e - 1, so a run has a neighbour on both sides
      // and neither index leaves the text.
      char p = text[j - 1], n = text[k];
      bool drop = charspac(p) || charspac(n) || p == '{' || n == '}' || p == '(' || n == ')' || p == '}' ||
                  n == '{';
      if (!drop) out += line ? '\n' : ' ';
      j = k;
    } else {
      out += c;
      ++j;
    }
  }
  return out;
}
