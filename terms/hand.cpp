/*
 * Wraps nodes in counted references: the constructors here each take one on the node they make,
 * and application wraps a new pair, so the steps of a chained call release themselves. nodetext
 * picks its length rule from a leaf's first byte.
 */
#include "terms/hand.h"

#include <cstring>
#include <functional>

#include "host/must.h"
#include "bytes/face.h"

hand::hand() : n(nodecstr("")) { nodekeep(n); }

hand::hand(const char* text) {
  MUSTSAY(text != nullptr, "u");
  n = nodecstr(text);
  nodekeep(n);
}

hand::hand(std::string text) : n(nodestrg(std::move(text))) { nodekeep(n); }

// std::less orders pointers to unrelated nodes totally, which the built-in comparison does not
// promise.
bool hand::operator<(const hand& h) const { return std::less<const node*>()(n, h.n); }


std::string hand::nodetext() const {
  if (!nodegetu(n)) return std::string();
  const char* text = nodebody(n);
  char first = text[0];
  uint64_t wide = nodewide(n);
  if (first == ' ') return std::string(text, 9);
  if (first == '[') {
    // A width of 0 or 1 is no length here, so the map must know the node.
    if (wide > 1) return std::string(text, wide);
    auto known = nodelong().find(n);
    MUST(known != nodelong().end());
    int64_t len = int64_t(known->second);
    if (wide == 0) nodesetw(n, uint64_t(len) < NODEWIDELIMIT ? uint64_t(len) : NODETOOLONGSHOT);
    return std::string(text, size_t(len));
  }
  if (first >= '0' && first <= '9') {
    if (wide != 0 && wide < NODETOOLONGDGTS) return std::string(text, wide);
    size_t len = std::strlen(text);
    if (wide == 0) nodesetw(n, len < NODETOOLONGDGTS ? len : NODETOOLONGDGTS);
    return std::string(text, len);
  }
  // The digits before ")" are base 64, highest first, and count the bytes after it: digits 1 and 2
  // give 66, so 4 + 66 = 70 bytes.
  if (first == '(') {
    int64_t i = 1;
    uint64_t count = 0;
    while (text[i] != ')') {
      count = count * 64 + uint64_t(facebase(text[i]));  // asserts "facesane(u)"
      ++i;
    }
    return std::string(text, size_t(i + 1) + count);
  }
  return std::string(text);
}

hand hand::operator()(const hand& a) const { return hand(nodepair(n, a.n)); }

hand hand::operator()(const hand& a, const hand& b) const { return (*this)(a)(b); }

hand hand::operator()(const hand& a, const hand& b, const hand& c) const { return (*this)(a)(b)(c); }

hand hand::operator()(const hand& a, const hand& b, const hand& c, const hand& d) const {
  return (*this)(a)(b)(c)(d);
}

hand handcala(const hand& g, const hand& a) { return g(a); }

hand handcalb(const hand& g, const hand& a) { return g(a); }
