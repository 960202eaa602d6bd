/*
 * Takes doubles apart and rebuilds them through their 64-bit pattern. realword gives the pattern,
 * realsetb changes one bit and returns through worddubl, and the other setters build on realsetb.
 * The tests read the pattern as well, since a floating comparison cannot tell -0.0 from +0.0.
 */
#include "values/real.h"

#include <cstdio>
#include <cstring>

#include "host/must.h"
#include "host/both.h"
#include "bytes/word.h"

namespace {

constexpr uint64_t REALSIGN = uint64_t(1) << 63;
constexpr uint64_t REALFRAC = (uint64_t(1) << 52) - 1;

}  // namespace

hand realleaf(double x) { return hand(" " + realbyte(x)); }

std::string realbyte(double x) {
  uint64_t w = realword(x);
  std::string s(8, '\0');
  // Shifting puts the least significant byte first whatever the byte order of the machine.
  for (int i = 0; i < 8; ++i) s[i] = char((w >> (8 * i)) & 0xFF);
  return s;
}

uint64_t realword(double x) {
  static_assert(sizeof(double) == sizeof(uint64_t), "a double is 64 bits");
  uint64_t w;
  std::memcpy(&w, &x, sizeof w);
  return w;
}

int64_t realexpo(double x) { return int64_t((realword(x) >> 52) & 0x7FF); }

bool realmant(int64_t q, double x) {
  MUST(q>=0);
  MUST(q<52);
  return realgetb(q, x);
}

bool realgetb(int64_t a, double x) { return wordgetb(a, realword(x)); }

double realsetb(int64_t a, bool b, double x) { return worddubl(wordsetb(a, b, realword(x))); }

double realsetw(int64_t a, bool b, double x) {
  // -1 becomes 63, the sign bit; anything below -64 still fails the assertion.
  if (a < 0) a += 64;
  MUST(a>=0);
  MUST(a<64);
  return realsetb(a, b, x);
}

double realsetx(int64_t a, bool b, double x) { return realsetb(a + 52, b, x); }

double realsete(int16_t q, double x) {
  MUST(q>=0);
  MUST(q<2048);
  // Sign and mantissa stay as they were: realsete(1023, 0.0) gives 1.0.
  for (int i = 0; i < 11; ++i) x = realsetx(i, (q >> i) & 1, x);
  return x;
}

bool realposi(double x) { return !(realword(x) & REALSIGN); }

bool realwild(double x) { return realword(x) == REALSIGN || realexpo(x) == 2047; }

bool realsane(double x) { return !realwild(x); }

bool realnull(double x) { return realword(x) == 0; }

bool realsome(double x) { return (realword(x) & ~REALSIGN) != 0; }

int64_t realrank(double x) {
  MUSTSAY(realsane(x), "realsane(p)");
  MUSTSAY(realsome(x), "realsome(p)");
  int64_t e = realexpo(x);
  // A normal number has an implicit leading one, so the field alone decides: 1.0 has field 1023
  // and rank 0.
  if (e != 0) return e - 1023;
  // With a zero field there is no implicit one and bit j weighs 2^(j - 1074), so the highest set
  // bit gives a rank from -1023 down to -1074. The realsome assertion ensures that such a bit
  // exists.
  for (int64_t j = 51; j >= 0; --j)
    if (realgetb(j, x)) return j - 1074;
  bothfail("why?");
}

bool realnega(double x) { return !realposi(x); }

uint64_t realfrac(double x) { return realword(x) & REALFRAC; }

std::string realtext(double x) {
  char buffer[99];
  std::snprintf(buffer, sizeof buffer, "%e", x);
  return buffer;
}

std::string realbits(double x) {
  std::string s;
  for (int i = 0; i < 64; ++i) {
    if (i == 52 || i == 63) s += ' ';
    s += realgetb(i, x) ? '1' : '0';
  }
  return s;
}

double realtest() {
  double x = 0.0;
  for (int a : {0, 3, 7, 12, 18, 25, 33, 42, 52, 63}) x = realsetb(a, true, x);
  return x;
}

void realdump() {
  double x = realtest();
  for (int k = 1; k <= 3; ++k) std::printf("%s\n", realbits(x * k).c_str());
}
