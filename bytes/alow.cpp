#include "bytes/alow.h"

#include "host/must.h"
#include "host/both.h"

bool alowtest(char c) { return c == '_' || (c >= 'a' && c <= 'z'); }

bool alowname(const std::string& s) {
  if (s.empty()) return false;
  for (size_t k = s.size(); k-- > 0;)
    if (!alowtest(s[k])) return false;
  return true;
}

int64_t alowfill(char c) {
  for (int64_t k = 0; k < 27; k++)
    if (alow[k] == c) return k;
  bothfail("alowfill");
}

int64_t alowindx(char c) { return alowfill(c); }

char alowchar(int64_t u) {
  MUST(u>=0);
  MUST(u<27);
  return alow[u];
}

bool alowbelo(char a, char b) { return alowfill(a) < alowfill(b); }

bool alowabov(char a, char b) { return alowfill(a) > alowfill(b); }

// Walked byte by byte rather than by recursion on the tails, so long names
// take no stack.
bool alowless(const std::string& a, const std::string& b) {
  for (size_t k = 0;; k++) {
    if (k == b.size()) return false;
    if (k == a.size()) return true;
    if (alowbelo(a[k], b[k])) return true;
    if (alowabov(a[k], b[k])) return false;
  }
}

// The mirror of alowless: the same walk with the names swapped.
bool alowmore(const std::string& a, const std::string& b) { return alowless(b, a); }
