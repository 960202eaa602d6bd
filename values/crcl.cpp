/*
 * Stores a byte string in one leaf as a size in round brackets followed by the payload, the size
 * in base 64 with the highest digit first. Readers take the first closing bracket as the end of
 * the size and then go by the count, so the payload may itself hold NULs and brackets. Halving,
 * display and number literals all start from that size and payload.
 */
#include "values/crcl.h"

#include <cstring>
#include <utility>

#include "host/must.h"
#include "bytes/base.h"
#include "bytes/face.h"
#include "values/bits.h"
#include "values/dgts.h"
#include "bytes/numb.h"
#include "bytes/strn.h"

hand crclmake(std::string s) {
  std::string digits;
  // Digits come out lowest first and are put in front: size 64 yields 0, then 1, and is written as
  // the digits 1, 0. Size zero yields none, so the leaf is "()".
  for (uint64_t n = s.size(); n != 0; n /= 64) digits.insert(digits.begin(), basechar(int64_t(n % 64)));
  // Written straight into the new leaf, so a long post is held twice on the
  // way, not three times.
  node* u = nodeleaf(int64_t(digits.size() + s.size()) + 2, '(');
  char* text = nodebody(u);
  text[0] = '(';
  std::memcpy(text + 1, digits.data(), digits.size());
  text[digits.size() + 1] = ')';
  std::memcpy(text + digits.size() + 2, s.data(), s.size());
  return hand(u);
}

bool crclsane(hand p) { return p.t() == '('; }

void crclmust(hand p) { MUST(crclsane(p)); }

int64_t crclsize(hand p) {
  crclmust(p);
  const char* text = p.s();
  int64_t n = 0;
  for (int64_t i = 1; text[i] != ')'; ++i) n = 64 * n + facebase(text[i]);
  return n;
}

int64_t crclclos(hand p) {
  crclmust(p);
  const char* text = p.s();
  int64_t i = 1;
  while (text[i] != ')') ++i;
  return i;
}

int64_t crclbody(hand p) { return crclclos(p) + 1; }

std::string crcltext(hand p) { return std::string(p.s() + crclbody(p), size_t(crclsize(p))); }

bool crclnone(hand p) { return crclsize(p) == 0; }

bool crcllone(hand p) { return crclsize(p) == 1; }

int8_t crclbyte(int64_t l, hand p) {
  int64_t n = crclsize(p);
  MUST(l<n);
  // Negative indices count from the end: with n = 3, -1 becomes 2, while -4 becomes -1 and stops
  // at the next check.
  if (l < 0) l += n;
  MUST(l>=0);
  return int8_t(p.s()[crclbody(p) + l]);
}

// std::string orders by char_traits<char>, which compares bytes as unsigned.
bool crcllthn(hand p, hand q) { return crcltext(p) < crcltext(q); }

bool crclgteq(hand p, hand q) { return !crcllthn(p, q); }

hand crclhead(hand p) {
  int64_t h = numbhalf(crclsize(p));
  return crclmake(std::string(p.s() + crclbody(p), size_t(h)));
}

hand crcltail(hand p) {
  int64_t n = crclsize(p);
  // The same split as in crclhead, so head and tail together give the whole payload.
  int64_t h = numbhalf(n);
  return crclmake(std::string(p.s() + crclbody(p) + h, size_t(n - h)));
}

hand crclbits(hand c) {
  MUST(crcllone(c));
  unsigned char byte = static_cast<unsigned char>(crclbyte(0, c));
  hand i("I"), h("H"), j("J"), v("V");
  hand b[8];
  for (int k = 0; k < 8; ++k) b[k] = (byte >> k) & 1 ? i : h;
  hand low = j(j(b[0], b[1]), j(b[2], b[3]));
  hand high = j(j(b[4], b[5]), j(b[6], b[7]));
  return v(low, high);
}

hand crclshow(hand p) {
  std::string s = "[";
  for (char c : crcltext(p)) {
    if (c == '\n')
      s += "[p]";
    else if (c == '[')
      s += "[q]";
    else if (c == ']')
      s += "[r]";
    else
      s += c;
  }
  s += ']';
  return hand(std::move(s));
}

// The payload without its z trailing NUL bytes, read as the natural N, gives
// the literal whose code is (2N + 1) * 2^z.
hand crcldeci(hand p) {
  std::string s = crcltext(p);
  int64_t z = 0;
  // NULs at the end would not change N, so they are counted in z instead: "a" and one NUL has N =
  // 97 and z = 1, giving 195 * 2 = 390.
  while (!s.empty() && s.back() == '\0') {
    s.pop_back();
    ++z;
  }
  return hand(bitsdeci(strnshif(z, strnincr(strnshif(1, s)))));
}
