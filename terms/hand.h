// hand: the one way code holds a node. Owns one reference; copies take one
// more, destruction gives it back. Compared by identity, never by structure.
#pragma once

#include <cstdint>
#include <string>

#include "host/must.h"
#include "terms/node.h"

// A handle: one reference to one node.
class hand {
 public:
  node* n;

  hand();                          // a fresh empty leaf
  explicit hand(node* m) : n(m) {  // adopts m: count + 1
    MUSTSAY(m != nullptr, "_");
    nodekeep(n);
  }
  hand(const char* text);          // new leaf of a NUL-terminated text
  hand(std::string text);          // new leaf of all the bytes
  hand(const hand& h) : n(h.n) { nodekeep(n); }
  hand& operator=(const hand& h) {
    MUSTSAY(n != nullptr, "q.n");
    MUSTSAY(h.n != nullptr, "r.n");
    if (n == h.n) return *this;
    node* old = n;
    nodekeep(h.n);
    n = h.n;
    nodedrop(old);
    return *this;
  }
  ~hand() {
    MUSTSAY(n != nullptr, "n");
    nodedrop(n);
  }

  bool u() const { return nodegetu(n); }  // a leaf
  bool p() const { return !nodegetu(n); } // an application
  hand q() const {                        // function part
    MUST(!nodegetu(n));
    return hand(nodeleft(n));
  }
  hand r() const {                        // argument
    MUST(!nodegetu(n));
    return hand(noderght(n));
  }
  const char* s() const { return nodegetu(n) ? nodebody(n) : ""; }  // leaf text; "" for an application
  char t() const { return s()[0]; }       // first byte of the text
  std::string nodetext() const;           // the whole text (see hand.cpp)

  bool operator==(const hand& h) const { return n == h.n; }
  bool operator!=(const hand& h) const { return n != h.n; }
  bool operator<(const hand& h) const;

  hand operator()(const hand& a) const;
  hand operator()(const hand& a, const hand& b) const;
  hand operator()(const hand& a, const hand& b, const hand& c) const;
  hand operator()(const hand& a, const hand& b, const hand& c, const hand& d) const;
};

// The same one-argument step under the names its two users know it by.
hand handcala(const hand& g, const hand& a);
hand handcalb(const hand& g, const hand& a);  // g applied to a
