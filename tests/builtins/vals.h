// Test helpers for the builtins: values written as short texts, results shown
// as short texts, and calls of a builtin on its arguments.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "builtins/prim.h"
#include "terms/hand.h"
#include "terms/selftree.h"
#include "values/crcl.h"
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
