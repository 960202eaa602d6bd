#include "cbind/wait.h"

#include <csignal>
#include <cstdint>
#include <sys/select.h>
#include <sys/socket.h>

#include "cbind/bind.h"
#include "host/lims.h"
#include "terms/both.h"

namespace {

// A descriptor that a set can hold. The whole word counts: a negative or a
// wide integer is none.
bool waitsane(uint64_t d) { return d < FD_SETSIZE; }

// The handler: any value, untested, as it stands.
struct kterm {
  static bool test(const hand&) { return true; }
  static hand take(const hand& x) { return x; }
};

// What signal answers: "I", or "Z" for a number without a slot.
struct fslot {
  static hand wrap(bool done) { return done ? hand("I") : argszero(); }
};

bool waitsign(int g, const hand& handler) {
  // The integer 0 as a leaf restores the default action, for any number.
  if (handler.u() && handler.nodetext() == "0") {
    std::signal(g, SIG_DFL);
    return true;
  }
  if (g < 0 || g >= LIMSSIGS) return false;
  hand*& slot = bothsigs()[g];
  delete slot;
  slot = new hand(handler);
  std::signal(g, bothsign);
  return true;
}

}  // namespace

hand primfd_set(hand p) {
  return bindcall<funit, ksize, kadr>(p, [](uint64_t d, fd_set* s) {
    if (waitsane(d)) FD_SET(int(d), s);
  });
}
hand primfdclr(hand p) {
  return bindcall<funit, ksize, kadr>(p, [](uint64_t d, fd_set* s) {
    if (waitsane(d)) FD_CLR(int(d), s);
  });
}
hand primfdisset(hand p) {
  return bindcall<fint, ksize, kadr>(
      p, [](uint64_t d, fd_set* s) { return waitsane(d) ? int(FD_ISSET(int(d), s)) : 0; });
}
hand primfdzero(hand p) {
  return bindcall<funit, kadr>(p, [](fd_set* s) { FD_ZERO(s); });
}
hand primfdsetmax(hand p) { return bindcons(p, FD_SETSIZE); }
hand primfdsetbytes(hand p) { return bindcons(p, sizeof(fd_set)); }
hand primselect(hand p) { return bindcall<fint, kint, kadr, kadr, kadr, kadr>(p, select); }
hand primsignal(hand p) { return bindcall<fslot, kint, kterm>(p, waitsign); }
hand primfour(hand p) { return bindcons(p, sizeof(socklen_t)); }

const primrow waitrows[1] = {
    {"fd_set", 2, primfd_set},
};
