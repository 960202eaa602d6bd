// Values of the compiled machine, one word each. A small integer or a global
// name is held in the word itself; everything else is a counted object on the
// heap: a real node (a number, post, real, zits or any normal form a builtin
// made), a partial application, a closure, or one of the three forms of an
// argument passed unevaluated to a lazy head (a compiled expression with the
// values it captured, an application of two such items, a closed term).
//   ...1  small integer (the word shifted right by one)
//   .010  global name (a glob, never counted)
//   .000  counted object (0 itself: no item)
#pragma once

#include <cstdint>

#include "terms/hand.h"

struct glob;  // a name of the compiled program (engine/mold.h)
struct expr;  // an expression of the compiled program (engine/mold.h)

using item = uint64_t;  // one value of the compiled machine

// Object kinds.
enum : uint8_t {
  ITEMNODE = 1,  // back: the node of a normal form
  ITEMPAPS,      // h.g applied to v[0..n); lazy: some v are still unevaluated
  ITEMCLOS,      // the lambda h.a with v[0..n): its captures, then the arguments applied
  ITEMHUGE,      // an integer beyond the small ones: h.k limbs in v, lazy its sign (engine/huge.h)
  ITEMTHNK,      // the expression h.a unevaluated, over its captures v[0..n)
  ITEMTAPP,      // v[0] applied to v[1], both perhaps unevaluated
  ITEMTERM,      // back: a closed term, unevaluated
};

// A counted object on the heap.
struct objc {
  uint32_t refs;
  uint8_t kind;
  uint8_t lazy;  // a partial application that holds unevaluated arguments
  uint16_t n;    // number of items in v
  node* back;    // the term this object stands for, once built (one reference)
  union {
    glob* g;
    expr* a;
    uint64_t k;
  } h;
  item v[];
};

// The small integers: every value from -2^62 to 2^62 - 1.
constexpr int64_t ITEMLEAST = -(int64_t(1) << 62);  // the least small integer
constexpr int64_t ITEMMOST = (int64_t(1) << 62) - 1;  // the greatest small integer

inline bool itemsmal(item x) { return (x & 1) != 0; }  // x is a small integer
inline int64_t itemvalu(item x) { return int64_t(x) >> 1; }  // the value of a small integer
inline item itemwrap(int64_t v) { return (uint64_t(v) << 1) | 1; }  // the small integer v
inline bool itemfits(int64_t v) { return v >= ITEMLEAST && v <= ITEMMOST; }  // v is a small integer

inline bool itemglob(item x) { return (x & 7) == 2; }  // x is a global name
inline glob* itemgrab(item x) { return reinterpret_cast<glob*>(x & ~item(7)); }  // the name x holds
inline item itemname(const glob* g) { return reinterpret_cast<item>(g) | 2; }  // the item of the name g

inline bool itemheap(item x) { return x != 0 && (x & 7) == 0; }  // x is a counted object
inline objc* itemobjc(item x) { return reinterpret_cast<objc*>(x); }  // the object x holds
inline item itemfrom(const objc* o) { return reinterpret_cast<item>(o); }  // the item of the object o

// An item that needs evaluation: a compiled expression, an application, a term.
inline bool itemlate(item x) { return itemheap(x) && itemobjc(x)->kind >= ITEMTHNK; }

void itemfree(objc* o);  // releases an object whose count has reached zero
// Takes one more reference to x; returns x.
inline item itemkeep(item x) {
  if (itemheap(x)) ++itemobjc(x)->refs;
  return x;
}
// Gives one reference to x back; the last frees it.
inline void itemdrop(item x) {
  if (itemheap(x) && --itemobjc(x)->refs == 0) itemfree(itemobjc(x));
}
// Stores x in a slot, releasing what the slot held.
inline void itemputs(item& slot, item x) {
  item old = slot;
  slot = x;
  itemdrop(old);
}
// Takes the item out of a slot, leaving it empty.
inline item itemtake(item& slot) {
  item x = slot;
  slot = 0;
  return x;
}

// A new object of the kind with room for n items, count 1; the caller
// writes all n.
objc* itemmake(uint8_t kind, int n);
#ifdef VELK_FUZZ
// The objects made and not yet released (the fuzzing build counts them).
int64_t& itemlive();
#endif
// A new object holding the node of h.
item itemnode(const hand& h);
// The node an object stands for: its own node, or the one built for it.
inline node* itemback(item x) { return itemobjc(x)->back; }
