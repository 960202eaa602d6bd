/*
 * Lets programs allocate, load, store and move raw memory by integer address. The typed loads and
 * stores are instances of heapload and heapsave that differ in T alone, which fixes the width and,
 * for loads, the sign. The other block functions go to the C library, and bounds and lifetime
 * remain the program's duty.
 */
#include "cbind/heap.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "cbind/bind.h"

namespace {

// The T at an address, widened to the 64-bit word (signed or not as T is).
template <class T>
hand heapload(const hand& p) {
  return bindcall<fsize, knat>(p, [](uint64_t a) {
    T v;
    // A copy instead of a dereference, which would be undefined at an address not aligned for T.
    std::memcpy(&v, reinterpret_cast<const void*>(uintptr_t(a)), sizeof v);
    // Widening follows T: the byte 0xFF gives 255 as uint8_t and -1 as int8_t.
    return int64_t(v);
  });
}

// The low bits of a word, as many as T holds, stored at an address.
template <class T>
hand heapsave(const hand& p) {
  return bindcall<funit, knat, ksize>(p, [](uint64_t a, uint64_t w) {
    // The unsigned types used for T reduce modulo their range: as uint16_t, 65537 stores 1 and -1
    // stores 65535.
    T v = T(w);
    std::memcpy(reinterpret_cast<void*>(uintptr_t(a)), &v, sizeof v);
  });
}

// bzero's count: an integer whose word, read as signed, is not below 0.
struct heapspan {
  // The integer test must come first, since bindword expects an argument that passed it. The sign
  // is judged on the reduced word: 2^63 reads as negative and fails, while 2^64 + 5 reduces to 5
  // and passes.
  static bool test(const hand& x) { return ksize::test(x) && int64_t(bindword(x)) >= 0; }
  static uint64_t take(const hand& x) { return bindword(x); }
};

void heapzero(unsigned char* d, uint64_t n) {
  for (uint64_t i = 0; i < n; ++i) d[i] = 0;
}

}  // namespace

hand primbzero(hand p) { return bindcall<funit, kadr, heapspan>(p, heapzero); }
hand primcalloc(hand p) { return bindcall<fadr, ksize, ksize>(p, std::calloc); }
hand primfree(hand p) { return bindcall<funit, kadr>(p, std::free); }
hand primgets(hand p) { return heapload<int32_t>(p); }
hand primgett(hand p) { return heapload<uint16_t>(p); }
hand primgetu(hand p) { return heapload<uint32_t>(p); }
hand primgetv(hand p) { return heapload<int16_t>(p); }
// An unsigned T would answer the same, because fsize reads the 64-bit word as signed anyway.
hand primgetw(hand p) { return heapload<int64_t>(p); }
hand primgetx(hand p) { return heapload<uint8_t>(p); }
hand primgety(hand p) { return heapload<int8_t>(p); }
hand primgetz(hand p) { return heapload<int64_t>(p); }
hand primmalloc(hand p) { return bindcall<fadr, ksize>(p, std::malloc); }
// std::memchr has a const and a non-const overload; the lambda's parameter types settle which one
// is called.
hand primmemchr(hand p) {
  return bindcall<fadr, kadr, kint, ksize>(
      p, [](const void* s, int c, size_t n) { return std::memchr(s, c, n); });
}
// Only the sign of the answer has a meaning; C does not fix its size.
hand primmemcmp(hand p) { return bindcall<fint, kadr, kadr, ksize>(p, std::memcmp); }
hand primmemcpy(hand p) { return bindcall<fadr, kadr, kadr, ksize>(p, std::memcpy); }
hand primmemmove(hand p) { return bindcall<fadr, kadr, kadr, ksize>(p, std::memmove); }
hand primmemset(hand p) { return bindcall<fadr, kadr, kint, ksize>(p, std::memset); }
// After an answer other than 0 the program must use that address and drop a1, as the block may
// have moved.
hand primrealloc(hand p) { return bindcall<fadr, kadr, ksize>(p, std::realloc); }
hand primsett(hand p) { return heapsave<uint16_t>(p); }
hand primsetu(hand p) { return heapsave<uint32_t>(p); }
hand primsetw(hand p) { return heapsave<uint64_t>(p); }
hand primsetx(hand p) { return heapsave<uint8_t>(p); }

const primrow heaprows[22] = {
    {"bzero", 2, primbzero},     {"calloc", 2, primcalloc},   {"free", 1, primfree},
    {"gets", 1, primgets},       {"gett", 1, primgett},       {"getu", 1, primgetu},
    {"getv", 1, primgetv},       {"getw", 1, primgetw},       {"getx", 1, primgetx},
    {"gety", 1, primgety},       {"getz", 1, primgetz},       {"malloc", 1, primmalloc},
    {"memchr", 3, primmemchr},   {"memcmp", 3, primmemcmp},   {"memcpy", 3, primmemcpy},
    {"memmove", 3, primmemmove}, {"memset", 3, primmemset},   {"realloc", 2, primrealloc},
    {"sett", 2, primsett},       {"setu", 2, primsetu},       {"setw", 2, primsetw},
    {"setx", 2, primsetx},
};
