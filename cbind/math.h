// math: the mathematics bindings. Reals go to the C library's functions of
// doubles and come back as reals, NaN and the infinities included; an
// integer where a real is taken is of the wrong kind. abs and labs are
// computed here, exactly also for the most negative machine value.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primabs(hand p);        // |a1| of the 64-bit word, as a natural
hand primacos(hand p);       // arc cosine
hand primasin(hand p);       // arc sine
hand primatan(hand p);       // arc tangent
hand primceil(hand p);       // smallest integral double not below a1
hand primcos(hand p);        // cosine
hand primcosh(hand p);       // hyperbolic cosine
hand primerf(hand p);        // error function
hand primerfc(hand p);       // complementary error function
hand primexp(hand p);        // e to the a1
hand primfabs(hand p);       // |a1| of a double
hand primfloor(hand p);      // largest integral double not above a1
hand primfmod(hand p);       // remainder of a1 divided by a2
hand primfrexp(hand p);      // fraction of a1; its exponent stored as an int at a2
hand primhypot(hand p);      // sqrt(a1^2 + a2^2)
hand primlabs(hand p);       // |a1| of this platform's long, as a natural
hand primldexp(hand p);      // a1 times 2 to the int a2
hand primlog(hand p);        // natural logarithm
hand primmodf(hand p);       // fractional part of a1; its integral part stored as a double at a2
hand primnextafter(hand p);  // the next double after a1 towards a2
hand primpow(hand p);        // a1 to the a2
hand primsin(hand p);        // sine
hand primsinh(hand p);       // hyperbolic sine
hand primsqrt(hand p);       // square root
hand primtan(hand p);        // tangent
hand primtanh(hand p);       // hyperbolic tangent

// The family's rows, for the registry.
extern const primrow mathrows[26];
