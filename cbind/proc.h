// proc: the process bindings: ending the process normally (exit, with the
// status its parent sees in the low 8 bits) or abnormally (abort, a failed
// assert), the environment, commands, signals and the C library's random
// generator, which the interpreter itself never seeds.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primabort(hand p);     // ends the process abnormally
hand primassert(hand p);    // "K" answers "I"; "H" fails the assertion "coolbool(a)"
hand primexit(hand p);      // ends the process with the low 32 bits of a1 as its status
hand primgetenv(hand p);    // the address of the value of the variable a1; 0 when unset
hand primraise(hand p);     // sends the signal a1 to the process itself
hand primrand(hand p);      // the next pseudo-random number, 0 to rand_max
hand primrand_max(hand p);  // the largest value of rand
hand primsrand(hand p);     // seeds rand with the low 32 bits of a1
hand primsystem(hand p);    // runs the command a1; its wait status

// The family's rows, for the registry.
extern const primrow procrows[9];
