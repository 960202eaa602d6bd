// Test helpers for the builtins: values written as short texts, results shown
// as short texts, and calls of a builtin on its arguments.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "builtins/prim.h"
#include "terms/hand.h"
#include "terms/selftree.h"
#include "values/crcl.h"
#include "values/ntgr.h"
#include "values/real.h"
#include "values/true.h"

// "r2.5" a real, "p:bytes" a post, anything else a term as selftree reads it.
inline hand vals(const std::string& t) {
  if (t.size() > 1 && t[0] == 'r' && (t[1] == '-' || t[1] == 'i' || (t[1] >= '0' && t[1] <= '9')))
    return realleaf(std::strtod(t.c_str() + 1, nullptr));
  if (t.rfind("p:", 0) == 0) return crclmake(t.substr(2));
  return selftree(t);
}

// The inverse for results: "r" and %.17g for a real, "p:" and the bytes for
// a post, the text of a leaf, the source text of an application.
inline std::string valsshow(const hand& h) {
  if (truesane(h)) {
    char b[64];
    std::snprintf(b, sizeof b, "r%.17g", truedubl(h));
    return b;
  }
  if (crclsane(h)) return "p:" + crcltext(h);
  if (h.u()) return h.nodetext();
  return selftext(h);
}

// The saturated application of a builtin of the registry to its arguments.
inline hand valscall(const char* name, const hand& x) { return primtabl().find(name)->second.func(hand(name)(x)); }
inline hand valscall(const char* name, const hand& x, const hand& y) {
  return primtabl().find(name)->second.func(hand(name)(x, y));
}
inline hand valscall(const char* name, const hand& x, const hand& y, const hand& z) {
  return primtabl().find(name)->second.func(hand(name)(x, y, z));
}

// The shared fixture with X and W beside it, the rule-table combinators of
// tree terms V (X J) t.
class PrimOath : public SelfOath {
 protected:
  void SetUp() override {
    SelfOath::SetUp();
    bothdefs().emplace("X", selftree("((\\ a) ((\\ b) ((\\ c) ((\\ d) a))))"));
    bothdefs().emplace("W", selftree("((\\ a) ((\\ b) a))"));
  }
};

// Integer operands for the small-integer paths: mostly words near zero and
// near the 32- and 64-bit bounds, sometimes any word, "K", or a number just
// beyond a word, which the exact code takes.
inline hand valsword(std::mt19937_64& rng) {
  static const int64_t near[] = {0, 1, -1, INT32_MAX, INT32_MIN, 3037000499, -3037000499, INT64_MAX, INT64_MIN};
  switch (rng() % 8) {
    case 0: return ntgrmake(int64_t(rng()));
    case 1: return hand("K");
    case 2: return hand(rng() % 2 ? "9223372036854775808" : "09223372036854775809");
    case 3:
    case 4: return ntgrmake(int64_t(rng() % 2001) - 1000);
    default: {
      int64_t b = near[rng() % 9], d = int64_t(rng() % 5) - 2, v;
      if (__builtin_add_overflow(b, d, &v)) v = b;
      return ntgrmake(v);
    }
  }
}

// A result shown with its header but the count, which two results made the
// same way share byte for byte.
inline std::string valsbyte(const hand& h) {
  return std::to_string(h.n->head & ~NODECOUNT) + " " + valsshow(h);
}
