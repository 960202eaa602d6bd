/*
 * Answers questions about byte strings and builds new ones from them. cstrswap walks its input
 * through cstrfind, cstrtime and cstrzero build by recursive halving, and cstrshow takes its hex
 * digits from chexchar.
 */
#include "bytes/cstr.h"

#include <algorithm>

#include "host/must.h"
#include "bytes/chex.h"
#include "bytes/numb.h"

int64_t cstrsize(const std::string& u) { return int64_t(u.size()); }

bool cstrsome(const std::string& u) { return !u.empty(); }

bool cstrnone(const std::string& u) { return u.empty(); }

bool cstrlone(const std::string& u) { return u.size() == 1; }

bool cstrletr(const std::string& u) { return u.size() == 1 && u[0] >= 'a' && u[0] <= 'z'; }

bool cstrsane(const std::string&) { return true; }

char cstrlast(const std::string& u) {
  int64_t s = cstrsize(u);
  MUST(s);
  return u[size_t(s - 1)];
}

char cstrfrst(const std::string& u) {
  MUST(u.size());
  return u[0];
}

int32_t cstrword(const std::string& u) {
  MUST(cstrsize(u)==4);
  uint32_t w = 0;
  // Byte 3 goes in first and ends highest: 01 02 03 04 gives 0x04030201.
  for (int k = 3; k >= 0; k--) w = (w << 8) | uint8_t(u[size_t(k)]);
  return int32_t(w);
}

bool cstrhead(const std::string& a, const std::string& b) {
  // When a is shorter, all of a is compared with the longer b and differs, so no separate length
  // test is needed.
  return a.compare(0, std::min(a.size(), b.size()), b) == 0;
}

bool cstrends(const std::string& a, const std::string& b) {
  // Keeps the unsigned subtraction below from wrapping when b is longer.
  if (a.size() < b.size()) return false;
  return a.compare(a.size() - b.size(), b.size(), b) == 0;
}

int64_t cstrlead(const std::string& s, int64_t i) {
  MUST(i>=0);
  if (i >= cstrsize(s)) return -1;
  unsigned b = uint8_t(s[size_t(i)]);
  int64_t n = 0;
  while (n < 8 && (b & (0x80u >> n))) n++;
  // 0xE2 stops the count at 3; 0xFF alone reaches 8.
  return n == 8 ? 69 : n;
}

int64_t cstrfind(int64_t o, const std::string& p, const std::string& q) {
  MUST(o>=0);
  MUSTSAY(o <= cstrsize(p), "o<=p.size()");
  if (q.empty()) return o;
  // Signed sizes let the bound fall to zero or below when q is longer than p, so the loop is
  // skipped.
  for (int64_t k = o; k < cstrsize(p) - cstrsize(q) + 1; k++)
    if (p.compare(size_t(k), q.size(), q) == 0) return k;
  return -1;
}

std::string cstrswap(const std::string& a, const std::string& b, const std::string& c) {
  std::string out;
  // An empty b needs its own path: cstrfind would find it at pos each time and the loop below
  // would not advance.
  if (b.empty()) {
    out = c;
    for (char x : a) {
      out += x;
      out += c;
    }
    return out;
  }
  int64_t pos = 0;
  for (int64_t k = cstrfind(0, a, b); k != -1; k = cstrfind(pos, a, b)) {
    out.append(a, size_t(pos), size_t(k - pos));
    out += c;
    // The search resumes in a just past the match, so "aaa" with "aa" replaced by "b" comes out as
    // "ba".
    pos = k + cstrsize(b);
  }
  out.append(a, size_t(pos), std::string::npos);
  return out;
}

// Balanced halving. The first part is a power of two, and for a power of two
// both parts are equal and made once, so the number of joins grows with the
// square of the count's bit length, not with the count.
std::string cstrtime(const std::string& u, int64_t s) {
  MUST(s>=0);
  if (s == 0) return "";
  if (s == 1) return u;
  int64_t h = numbhalf(s);
  std::string head = cstrtime(u, h);
  if (numbrest(s) == h) return head + head;
  return head + cstrtime(u, numbrest(s));
}

std::string cstrzero(int64_t n) {
  if (n == 0) return "";
  if (n == 1) return std::string(1, '\0');
  int64_t h = numbhalf(n);
  std::string tail = cstrzero(h);
  if (numbrest(n) == h) return tail + tail;
  return cstrzero(numbrest(n)) + tail;
}

std::string cstrinit(const std::string& u) {
  MUST(cstrsome(u));
  return u.substr(0, u.size() - 1);
}

std::string cstrrevs(const std::string& u) { return std::string(u.rbegin(), u.rend()); }

std::string cstrshow(const std::string& u) {
  std::string out;
  for (char c : u) {
    signed char s = static_cast<signed char>(c);
    // As s is signed, the last test also catches bytes from 0x80 up.
    if (s == 0x5C || s == 0x7F || s < 0x20) {
      unsigned b = uint8_t(c);
      out += "\\x";
      out += chexchar(b >> 4);
      out += chexchar(b & 15);
    } else {
      out += c;
    }
  }
  return out;
}
