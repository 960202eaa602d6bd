#include "cbind/proc.h"

#include <csignal>
#include <cstdlib>

#include "cbind/bind.h"
#include "host/aver.h"

namespace {

// A false assertion is reported as the expression "coolbool(a)" failing at
// line 224 of the file "l".
void procmust(bool a) {
  if (!a) averfail("coolbool(a)", "l", 224);
}

}  // namespace

hand primabort(hand p) { return bindcall<fnone>(p, std::abort); }
hand primassert(hand p) { return bindcall<funit, kbool>(p, procmust); }
hand primexit(hand p) { return bindcall<fnone, kint>(p, std::exit); }
hand primgetenv(hand p) { return bindcall<fadr, ktext>(p, std::getenv); }
hand primraise(hand p) { return bindcall<fint, kint>(p, std::raise); }
hand primrand(hand p) { return bindcall<fint>(p, std::rand); }
hand primrand_max(hand p) { return bindcons(p, RAND_MAX); }
hand primsrand(hand p) { return bindcall<funit, kint>(p, std::srand); }
hand primsystem(hand p) { return bindcall<fint, ktext>(p, std::system); }

const primrow procrows[9] = {
    {"abort", 0, primabort},   {"assert", 1, primassert},         {"exit", 1, primexit},
    {"getenv", 1, primgetenv}, {"raise", 1, primraise},           {"rand", 0, primrand},
    {"rand_max", 0, primrand_max}, {"srand", 1, primsrand},       {"system", 1, primsystem},
};
