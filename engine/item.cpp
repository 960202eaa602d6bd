#include "engine/item.h"

#include <cstdlib>
#include <vector>

#include "host/must.h"
#include "host/phys.h"

namespace {

// Free lists of objects by their number of items: the machine makes and
// drops partial applications, closures and list cells at every step.
constexpr int ITEMLISTS = 16;

objc*& itemlist(int n) {
  static objc* lists[ITEMLISTS] = {};
  return lists[n];
}

size_t itemsize(int n) { return sizeof(objc) + sizeof(item) * size_t(n); }

}  // namespace

#ifdef VELK_FUZZ
int64_t& itemlive() {
  static int64_t live = 0;
  return live;
}
#endif

objc* itemmake(uint8_t kind, int n) {
  MUST(n >= 0 && n <= 0xFFFF);
  objc* o;
  if (n < ITEMLISTS && itemlist(n)) {
    o = itemlist(n);
    itemlist(n) = reinterpret_cast<objc*>(o->back);
  } else {
    o = static_cast<objc*>(std::malloc(itemsize(n)));
    if (!o) physgone();
  }
#ifdef VELK_FUZZ
  ++itemlive();
#endif
  o->refs = 1;
  o->kind = kind;
  o->lazy = 0;
  o->n = uint16_t(n);
  o->back = nullptr;
  o->h.g = nullptr;
  return o;
}

item itemnode(const hand& h) {
  objc* o = itemmake(ITEMNODE, 0);
  o->back = h.n;
  nodekeep(h.n);
  return itemfrom(o);
}

// Releases without native recursion: a long list is a deep chain of
// objects, so the objects whose count reaches zero wait on a work list.
void itemfree(objc* o) {
  static std::vector<objc*> todo;
  static bool busy = false;
  todo.push_back(o);
  if (busy) return;
  busy = true;
  while (!todo.empty()) {
    objc* u = todo.back();
    todo.pop_back();
    for (int i = 0; u->kind != ITEMHUGE && i < u->n; ++i) {
      item x = u->v[i];
      if (itemheap(x) && --itemobjc(x)->refs == 0) todo.push_back(itemobjc(x));
    }
    if (u->back) nodedrop(u->back);
#ifdef VELK_FUZZ
    --itemlive();
#endif
    if (u->n < ITEMLISTS) {
      u->back = reinterpret_cast<node*>(itemlist(u->n));
      itemlist(u->n) = u;
    } else {
      std::free(u);
    }
  }
  busy = false;
}
