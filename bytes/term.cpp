#include "bytes/term.h"

#include <cstring>

#include "bytes/char.h"
#include "bytes/word.h"
#include "host/lims.h"
#include "host/must.h"

namespace {

bool termmemb(const char* set, char c) { return c != '\0' && std::strchr(set, c) != nullptr; }

bool termcaps(char c) { return c >= 'A' && c <= 'Z'; }

bool termlowr(char c) { return c >= 'a' && c <= 'z'; }

// The category of the display character s: 0 "_" or lower-case, 1 a capital,
// 2 a digit, 3 anything else.
int termcats(char s) {
  if (s == '_' || termlowr(s)) return 0;
  if (termcaps(s)) return 1;
  if (s >= '0' && s <= '9') return 2;
  return 3;
}

// The operator classes, tested on the subject byte itself.
const char* termoper(char p) {
  switch (p) {
    case 'G': return "\\;";
    case 'I': return "&|";
    case 'J': return "<>=#";
    case 'L': return "+-:.";
    case 'M': return "*/%'";
    case 'N': return "^@?";
    case 'O': return "$~!`\"";
    case 'P': return "(){}[]";
    case 'Q': return "!@#$%^&*<>-|+/=\\.`'\":;?,";
  }
  return nullptr;
}

// The category letters in the order of their masks 1 to 15.
const char termmsks[] = "RUSTVWZXYABCDEF";

template <bool (*match)(char, char)>
uint64_t termbits(const std::string& t, char c) {
  termmust(t);
  uint64_t m = 1;
  for (size_t i = 0; i < t.size(); i++)
    if (match(t[i], c)) m |= uint64_t(1) << (i + 1);
  return m;
}

bool termsame(char p, char c) { return p == c; }

// The state after a byte whose mask is m; the mask asserts the pattern first.
uint64_t termnext(uint64_t m, uint64_t u) {
  MUST(u&1);
  return termshif(u) & m;
}

}  // namespace

bool termsane(const std::string& t) { return t.size() <= LIMSTERM; }

void termmust(const std::string& t) { MUST(termsane(t)); }

uint64_t termshif(uint64_t u) { return 2 * u + 1; }

bool termhits(const std::string& t, uint64_t u) { return wordgetb(int64_t(t.size()), u); }

uint64_t termmask(const std::string& t, char c) { return termbits<termsame>(t, c); }

uint64_t termcmsk(const std::string& t, char c) { return termbits<termchar>(t, c); }

uint64_t termstep(const std::string& t, uint64_t u, char c) { return termnext(termmask(t, c), u); }

uint64_t termclas(const std::string& t, uint64_t u, char c) { return termnext(termcmsk(t, c), u); }

bool termchar(char p, char c) {
  unsigned char b = uint8_t(p);
  if (b == 0x7F || b <= 0x20 || b >= 0x80) return c == p;
  char s = charshow(c);
  if (termlowr(p)) return s == p || s == p - 'a' + 'A';
  if (termcaps(c)) s = char(c - 'A' + 'a');
  if (const char* set = termoper(p)) return termmemb(set, c);
  if (p == 'H') return termmemb("-<029achlnqfox:.", s);
  if (p == 'K') return termmemb("+>1369bdkmyrtig;,", s);
  if (const char* at = std::strchr(termmsks, p)) return ((at - termmsks + 1) >> termcats(s)) & 1;
  return s == p;
}
