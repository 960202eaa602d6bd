// bind: the template every C binding follows. A binding names the form of its
// result, the kinds of its parameters and the C function it calls:
//
//   hand primfrexp(hand p) {
//     return bindcall<freal, kreal, kadr>(p, [](double x, int* e) { return std::frexp(x, e); });
//   }
//
// bindcall takes the arguments from the application, tests them in argument
// order by their kinds (the first that fails answers "Z", and nothing is
// converted or called), converts each to what reaches its C parameter, calls,
// and wraps the answer by the form. Integers are reduced to their 64-bit word
// (modulo 2^64) first, then cut to the parameter's width. C objects travel as
// the integers of their addresses; 0 is the null pointer.
//
// The error number that programs see is the one their bindings leave: every
// call starts from the value the last call left and keeps what it leaves, so
// whatever the interpreter does between two bindings never shows.
#pragma once

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "builtins/args.h"
#include "builtins/text.h"
#include "terms/hand.h"
#include "values/ntgr.h"
#include "values/ntrl.h"

// An address word that converts to a pointer of whatever type the C
// parameter has.
struct bindaddr {
  uint64_t w;
  template <class T>
  operator T*() const {
    return reinterpret_cast<T*>(static_cast<uintptr_t>(w));
  }
};

// The 64-bit word of an argument that passed an integer test.
uint64_t bindword(const hand& x);

// Parameter kinds. test: the argument is acceptable; take: what reaches the
// C parameter. A parameter that the tables leave untested is an integer kind
// here too: a value of another kind answers "Z" like a tested one.
struct kint {  // an integer, as the low 32 bits: int or unsigned int
  static bool test(const hand& x);
  static int32_t take(const hand& x) { return int32_t(uint32_t(bindword(x))); }
};
struct kshort {  // an integer, as the low 16 bits, unsigned
  static bool test(const hand& x) { return kint::test(x); }
  static uint16_t take(const hand& x) { return uint16_t(bindword(x)); }
};
struct kcount {  // an integer, as the low 32 bits read unsigned: a count this platform takes as size_t
  static bool test(const hand& x) { return kint::test(x); }
  static uint32_t take(const hand& x) { return uint32_t(bindword(x)); }
};
struct klong {  // an integer, as this platform's long
  static bool test(const hand& x) { return kint::test(x); }
  static long take(const hand& x) { return long(bindword(x)); }
};
struct ksize {  // an integer, the whole word: size_t, long long, time values
  static bool test(const hand& x) { return kint::test(x); }
  static uint64_t take(const hand& x) { return bindword(x); }
};
struct kadr {  // an integer, the whole word as a pointer
  static bool test(const hand& x) { return kint::test(x); }
  static bindaddr take(const hand& x) { return bindaddr{bindword(x)}; }
};
struct knat {  // an integer that is not negative, the whole word
  static bool test(const hand& x);
  static uint64_t take(const hand& x) { return bindword(x); }
};
struct kreal {  // a real, its double
  static bool test(const hand& x);
  static double take(const hand& x);
};
struct ktext {  // a post, an integer or a zits, as a NUL-terminated text
  static bool test(const hand& x) { return textlike(x) && argsflat(x); }
  static textcptr take(const hand& x) { return textcstr(x); }
};
struct kbool {  // "K" or "H", as true or false
  static bool test(const hand& x);
  static bool take(const hand& x);
};

// What a taken argument hands the C function: itself, or a text's pointer.
template <class T>
T bindgive(const T& v) {
  return v;
}
inline const char* bindgive(const textcptr& t) { return t.text; }  // a text: its C text

// Result forms: wrap turns the C result into the answer.
struct fint {  // an int, sign-extended
  template <class T>
  static hand wrap(T v) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == sizeof(int), "int");
    return ntgrmake(v);
  }
};
struct flong {  // this platform's long, sign-extended
  static hand wrap(long v) { return ntgrmake(v); }
};
struct fsize {  // a 64-bit integer read as signed
  template <class T>
  static hand wrap(T v) {
    static_assert(std::is_integral_v<T> && sizeof(T) == 8, "64 bits");
    return ntgrmake(int64_t(v));
  }
};
struct fadr {  // a pointer, as the integer of its address
  template <class T>
  static hand wrap(T* v) {
    return ntgrmake(int64_t(reinterpret_cast<uintptr_t>(v)));
  }
};
struct fnat {  // an unsigned integer, zero-extended: never negative
  template <class T>
  static hand wrap(T v) {
    static_assert(std::is_integral_v<T> && std::is_unsigned_v<T>, "unsigned");
    return ntrlmake(uint64_t(v));
  }
};
struct freal {  // a double
  static hand wrap(double v);
};
struct fbool {  // an int read as a truth value
  static hand wrap(int v) { return argsbool(v != 0); }
};
struct funit {  // a call made for its effect
  template <class... T>
  static hand wrap(T...) {
    return hand("I");
  }
};
// Fails the run when a call that ends the process came back after all.
[[noreturn]] void bindback();

struct fnone {  // a call that does not come back
  template <class... T>
  [[noreturn]] static hand wrap(T...) {
    bindback();
  }
};

// The error number as the last binding left it.
int& bindkeep();

// Calls `call` with the error number the last binding left, keeps the one
// it leaves, and wraps its result by the form F.
template <class F, class C>
hand bindrun(C call) {
  using R = decltype(call());
  errno = bindkeep();
  if constexpr (std::is_void_v<R>) {
    call();
    bindkeep() = errno;
    return F::wrap();
  } else {
    R r = call();
    bindkeep() = errno;
    return F::wrap(r);
  }
}

// bindcall's work, with the argument positions I... (0 to n - 1) at hand.
template <class F, class... K, class C, size_t... I>
hand bindwith(const hand& p, C call, std::index_sequence<I...>) {
  constexpr int n = sizeof...(K);
  const std::array<hand, n> a{{argsnumb(p, n, int(I) + 1)...}};
  if (!(K::test(a[I]) && ...)) return argszero();
  const std::tuple<decltype(K::take(a[I]))...> v{K::take(a[I])...};
  (void)v;
  return bindrun<F>([&] { return call(bindgive(std::get<I>(v))...); });
}

// The template: F the result form, K... the parameter kinds in argument
// order, call the C function (or the binding's own code) taking them.
template <class F, class... K, class C>
hand bindcall(const hand& p, C call) {
  return bindwith<F, K...>(p, call, std::index_sequence_for<K...>{});
}

// A constant: the platform's value of a C constant or of a record size.
hand bindcons(const hand& p, int64_t v);
