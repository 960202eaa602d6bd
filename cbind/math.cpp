/*
 * Binds the double functions of the C math library and computes the integer magnitudes itself.
 * Reals reach C as doubles and come back as reals; frexp and modf also write a second result to an
 * address the program supplies. Where the library reports a domain or range error in errno,
 * bindrun keeps it for the program to read.
 */
#include "cbind/math.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "cbind/bind.h"

namespace {

using mathone = double (*)(double);
using mathtwo = double (*)(double, double);

// The magnitude in unsigned arithmetic: the most negative value has one too.
template <class T>
std::make_unsigned_t<T> mathmagn(T x) {
  using U = std::make_unsigned_t<T>;
  // Negating the most negative value in T would overflow; the unsigned subtraction wraps instead.
  // For -5 in 64 bits, U(x) is 2^64 - 5 and the difference is 5; for -2^63 it is 2^63.
  return x < 0 ? U(0) - U(x) : U(x);
}

}  // namespace

// Works on the whole word, not on a C int. fnat keeps the magnitude 2^63 positive, where fsize
// would make it negative.
hand primabs(hand p) { return bindcall<fnat, ksize>(p, [](uint64_t w) { return mathmagn(int64_t(w)); }); }
// The cast picks the double overload; the bare name also covers float and long double, so the type
// of call could not be deduced.
hand primacos(hand p) { return bindcall<freal, kreal>(p, mathone(std::acos)); }
hand primasin(hand p) { return bindcall<freal, kreal>(p, mathone(std::asin)); }
hand primatan(hand p) { return bindcall<freal, kreal>(p, mathone(std::atan)); }
hand primceil(hand p) { return bindcall<freal, kreal>(p, mathone(std::ceil)); }
hand primcos(hand p) { return bindcall<freal, kreal>(p, mathone(std::cos)); }
hand primcosh(hand p) { return bindcall<freal, kreal>(p, mathone(std::cosh)); }
hand primerf(hand p) { return bindcall<freal, kreal>(p, mathone(std::erf)); }
hand primerfc(hand p) { return bindcall<freal, kreal>(p, mathone(std::erfc)); }
hand primexp(hand p) { return bindcall<freal, kreal>(p, mathone(std::exp)); }
hand primfabs(hand p) { return bindcall<freal, kreal>(p, mathone(std::fabs)); }
hand primfloor(hand p) { return bindcall<freal, kreal>(p, mathone(std::floor)); }
// The remainder takes the sign of a1: -7 and 3 give -1.
hand primfmod(hand p) { return bindcall<freal, kreal, kreal>(p, mathtwo(std::fmod)); }
// The exponent is stored at a2 as an int, so room for one must be there: 8.0 answers 0.5 and
// stores 4.
hand primfrexp(hand p) {
  return bindcall<freal, kreal, kadr>(p, [](double x, int* e) { return std::frexp(x, e); });
}
// mathtwo also rules out the three-argument form of hypot.
hand primhypot(hand p) { return bindcall<freal, kreal, kreal>(p, mathtwo(std::hypot)); }
// klong cuts to the platform's long before the sign is read: with a 32-bit long, 2^32 - 5 answers
// 5, where abs answers 4294967291.
hand primlabs(hand p) { return bindcall<fnat, klong>(p, mathmagn<long>); }
// The exponent is cut to 32 bits: 1.5 with 3, or with 2^32 + 3, gives 12.0.
hand primldexp(hand p) {
  return bindcall<freal, kreal, kint>(p, [](double x, int e) { return std::ldexp(x, e); });
}
hand primlog(hand p) { return bindcall<freal, kreal>(p, mathone(std::log)); }
hand primmodf(hand p) {
  return bindcall<freal, kreal, kadr>(p, [](double x, double* i) { return std::modf(x, i); });
}
hand primnextafter(hand p) { return bindcall<freal, kreal, kreal>(p, mathtwo(std::nextafter)); }
hand primpow(hand p) { return bindcall<freal, kreal, kreal>(p, mathtwo(std::pow)); }
hand primsin(hand p) { return bindcall<freal, kreal>(p, mathone(std::sin)); }
hand primsinh(hand p) { return bindcall<freal, kreal>(p, mathone(std::sinh)); }
hand primsqrt(hand p) { return bindcall<freal, kreal>(p, mathone(std::sqrt)); }
hand primtan(hand p) { return bindcall<freal, kreal>(p, mathone(std::tan)); }
hand primtanh(hand p) { return bindcall<freal, kreal>(p, mathone(std::tanh)); }

const primrow mathrows[26] = {
    {"abs", 1, primabs},     {"acos", 1, primacos},   {"asin", 1, primasin},
    {"atan", 1, primatan},   {"ceil", 1, primceil},   {"cos", 1, primcos},
    {"cosh", 1, primcosh},   {"erf", 1, primerf},     {"erfc", 1, primerfc},
    {"exp", 1, primexp},     {"fabs", 1, primfabs},   {"floor", 1, primfloor},
    {"fmod", 2, primfmod},   {"frexp", 2, primfrexp}, {"hypot", 2, primhypot},
    {"labs", 1, primlabs},   {"ldexp", 2, primldexp}, {"log", 1, primlog},
    {"modf", 2, primmodf},   {"nextafter", 2, primnextafter},
    {"pow", 2, primpow},     {"sin", 1, primsin},     {"sinh", 1, primsinh},
    {"sqrt", 1, primsqrt},   {"tan", 1, primtan},     {"tanh", 1, primtanh},
};
