/*
 * Turns values into text for C calls and for the byte views. textcstr lends a pointer into
 * existing memory, while textunes copies the bytes and replaces the names [p], [q] and [r] by a
 * newline and the two brackets. textgood has to come before textunes, which asserts on a value it
 * cannot read.
 */
#include "builtins/text.h"

#include <cstdio>
#include <utility>

#include "builtins/args.h"
#include "bytes/line.h"
#include "bytes/numb.h"
#include "host/must.h"
#include "terms/self.h"
#include "terms/shot.h"
#include "values/crcl.h"
#include "values/ntgr.h"

bool textlike(hand p) {
  char k = argskind(p);
  return k == 'a' || k == 'i' || k == 'u';
}

textcptr textcstr(hand p) {
  char m = argskind(p);
  if (m == 'i') return textcptr{p, ntgrptrb(p)};
  if (m == 'u') {
    // The pointer leads into the flattened leaf, so f, not p, is the node to keep.
    hand f = shotflat(p);
    const char* s = f.s();
    return textcptr{f, s};
  }
  MUST(m=='a');
  return textcptr{p, p.s() + crclbody(p)};
}

std::string textswap(std::string s) { return linenuls(std::move(s)); }

std::string textintd(int32_t i) {
  char buffer[99];
  std::snprintf(buffer, 98, "%d", i);
  return buffer;
}

std::string textllng(int64_t a) { return numbtext(a); }

bool textgood(hand p) {
  char m = selfkind(p);
  if (m == 'a' || m == 'i') return true;
  if (m != 'u') return false;
  std::string t = shottext(p);
  for (int64_t i = int64_t(t.size()) - 1; i >= 0; --i) {
    // Walking backwards accepts "a[p]": the "]" at 3 has "p" and "[" before it, and i moves on to
    // 0.
    if (t[i] != ']') continue;
    if (i < 2) return false;
    char c = t[i - 1];
    if (c != 'p' && c != 'q' && c != 'r') return false;
    if (t[i - 2] != '[') return false;
    i -= 2;
  }
  return true;
}

std::string textunes(hand p) {
  char m = selfkind(p);
  if (m == 'a') return crcltext(p);
  if (m == 'i') return std::string(ntgrptrb(p));
  MUST(m=='u');
  std::string t = shottext(p);
  std::string out;
  out.reserve(t.size());
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '[') {
      out += t[i];
      continue;
    }
    char c = i + 2 < t.size() && t[i + 2] == ']' ? t[i + 1] : 0;
    if (c == 'p') {
      out += '\n';
    } else if (c == 'q') {
      out += '[';
    } else if (c == 'r') {
      out += ']';
    } else {
      MUST(0);
    }
    // With the loop's own step this passes the three bytes of the name.
    i += 2;
  }
  return out;
}
