/*
 * Tests and reads trees of three nested pair levels. octsform checks the shape for a given head
 * letter and part test, octspart picks one of the eight bottom parts, and octsbyte adds up their
 * bits. The readers do not look at head letters, so a tree of unknown form needs octstest or
 * octsform first.
 */
#include "values/octs.h"

#include "host/must.h"
#include "bytes/char.h"
#include "terms/node.h"
#include "values/hilo.h"

// The shape tests run once per pair of every rope and every byte tree, so they
// walk the nodes directly and make handles only for the parts they test.
namespace {

char octsfrst(const node* u) { return nodegetu(u) ? nodebody(u)[0] : 0; }

// Each step down is taken only after nodegetu shows that the node has children.
bool octsnode(const node* u, char l) {
  return !nodegetu(u) && !nodegetu(nodeleft(u)) && octsfrst(nodeleft(nodeleft(u))) == l;
}

const node* octsleft(const node* u) { return noderght(nodeleft(u)); }

}  // namespace

bool octspair(const hand& p, char l) { return octsnode(p.n, l); }

bool octsform(const hand& p, char l, bool (*part)(hand)) {
  const node* u = p.n;
  if (!octsnode(u, l)) return false;
  const node* w = octsleft(u);
  const node* v = noderght(u);
  if (!octsnode(w, l) || !octsnode(v, l)) return false;
  const node* second[4] = {octsleft(w), noderght(w), octsleft(v), noderght(v)};
  // All four lower pairs are tested before part is called on anything beneath them.
  for (const node* s : second)
    if (!octsnode(s, l)) return false;
  for (const node* s : second)
    if (!part(hand(const_cast<node*>(octsleft(s)))) || !part(hand(const_cast<node*>(noderght(s))))) return false;
  return true;
}

hand octspart(const hand& p, int i) {
  const node* x = p.n;
  // The bits of i, highest first, choose the side: i = 5 (binary 101) goes right, left, right.
  for (int bit = 2; bit >= 0; --bit) {
    MUSTSAY(!nodegetu(x), "!nodegetu(n)");
    if ((i >> bit) & 1) {
      x = noderght(x);
      continue;
    }
    MUSTSAY(!nodegetu(nodeleft(x)), "!nodegetu(n)");
    x = octsleft(x);
  }
  return hand(const_cast<node*>(x));
}

bool octstest(hand p) { return octsform(p, 'J', hilosane); }

uint8_t octsbyte(hand p) {
  uint64_t byte = 0;
  for (int i = 0; i < 8; ++i) byte += hilobitv(octspart(p, i), uint64_t(1) << i);
  return uint8_t(byte);
}

std::string octschar(hand p) { return charstrg(char(octsbyte(p))); }
