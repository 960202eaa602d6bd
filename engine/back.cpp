#include "engine/back.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/huge.h"
#include "engine/mold.h"
#include "host/must.h"
#include "terms/nude.h"
#include "terms/self.h"
#include "values/ntgr.h"

namespace {

// The item of a literal written as ntgrmake writes one ("0", the digits of
// a positive value, or "0" and the digits of a negative one), or 0 for any
// other digit leaf.
item backints(const char* s, size_t len) {
  if (len == 1 && s[0] == '0') return itemwrap(0);
  bool neg = s[0] == '0';
  size_t i = neg ? 1 : 0;
  if (len - i < 1 || len - i > 9 * 131070 || s[i] < '1' || s[i] > '9') return 0;
  for (size_t k = i; k < len; ++k)
    if (s[k] < '0' || s[k] > '9') return 0;
  return hugeread(s + i, len - i, neg);
}

hand backleaf(item x) {
  if (itemsmal(x)) return ntgrmake(itemvalu(x));
  if (itemglob(x)) return itemgrab(x)->leaf;
  MUST(itemback(x) != nullptr);
  return hand(itemback(x));
}

// The term of an object whose items all have their terms.
hand backmake(objc* o) {
  if (o->kind == ITEMHUGE) return hugeterm(o);
  if (o->kind == ITEMPAPS) {
    MUST(!o->lazy);
    hand t = o->h.g->leaf;
    for (int i = 0; i < o->n; ++i) t = t(backleaf(o->v[i]));
    return t;
  }
  MUST(o->kind == ITEMCLOS);
  // The lambda at the depth reached, with what it captured and the
  // arguments applied so far substituted, as the reference machine holds it.
  // A letter that the chain binds twice (b\r\b ...) stands in the term for
  // its innermost binding, so the arguments go in from the last applied to
  // the first: once a letter is replaced by a closed value, an earlier
  // argument of the same letter finds nothing left to replace. Captured
  // letters are never bound by the chain itself.
  const expr* lam = o->h.a;
  size_t caps = lam->free.size();
  size_t applied = size_t(o->n) - caps;
  hand t = lam->terms[applied];
  for (size_t i = 0; i < caps; ++i) t = selfsubs(t, backleaf(o->v[i]), moldletr(lam->free[i]));
  for (size_t j = applied; j-- > 0;) t = selfsubs(t, backleaf(o->v[caps + j]), moldletr(lam->parm[j]));
  return t;
}

}  // namespace

hand backterm(item x) {
  if (!itemheap(x)) return backleaf(x);
  objc* root = itemobjc(x);
  if (root->back) return hand(root->back);
  // Children first, with a work list: a list is a deep chain of objects.
  std::vector<objc*> todo{root};
  while (!todo.empty()) {
    objc* o = todo.back();
    if (o->back) {
      todo.pop_back();
      continue;
    }
    bool ready = true;
    for (int i = 0; o->kind != ITEMHUGE && i < o->n; ++i) {
      item c = o->v[i];
      if (itemheap(c) && !itemobjc(c)->back) {
        todo.push_back(itemobjc(c));
        ready = false;
      }
    }
    if (!ready) continue;
    todo.pop_back();
    hand t = backmake(o);
    o->back = t.n;
    nodekeep(t.n);
  }
  return hand(root->back);
}

item backitem(const hand& h) {
  if (h.p()) return itemnode(h);
  const char* s = h.s();
  char first = s[0];
  if (first >= '0' && first <= '9') {
    size_t len = std::strlen(s);
    item v = h.nodetext().size() == len ? backints(s, len) : 0;
    return v ? v : itemnode(h);
  }
  if (first == '(' || first == ' ' || first == '[' || first == 0) return itemnode(h);
  glob* g = s[1] == 0 ? moldcomb(first) : nullptr;
  if (!g && nudesane(s)) g = moldfind(s);
  if (g && g->arity > 0) return itemname(g);
  return itemnode(h);
}
