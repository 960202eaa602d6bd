/*
 * Runs the C library's calendar functions on memory that the program names by integer addresses,
 * and hands their pointer results back as integers too.
 */
#include "cbind/date.h"

#include <cstdint>
#include <ctime>

#include "cbind/bind.h"

static_assert(sizeof(std::time_t) == 8, "time values of 64 bits");

hand primasctime(hand p) { return bindcall<fadr, kadr>(p, std::asctime); }
hand primctime(hand p) { return bindcall<fadr, kadr>(p, std::ctime); }
// ksize passes the bare word, so the casts bring the sign back: -5 travels as 2^64 - 5 and is time
// -5 again. With a1 = 10 and a2 = -5 the answer is 15.0.
hand primdifftime(hand p) {
  return bindcall<freal, ksize, ksize>(
      p, [](uint64_t t1, uint64_t t0) { return std::difftime(std::time_t(t1), std::time_t(t0)); });
}
hand primgmtime(hand p) { return bindcall<fadr, kadr>(p, std::gmtime); }
hand primlocaltime(hand p) { return bindcall<fadr, kadr>(p, std::localtime); }
hand primmktime(hand p) { return bindcall<fsize, kadr>(p, std::mktime); }
// Only the format is taken as a text; the buffer and the record are addresses.
hand primstrftime(hand p) { return bindcall<fnat, kadr, ksize, ktext, kadr>(p, std::strftime); }
hand primtime(hand p) { return bindcall<fsize, kadr>(p, std::time); }
hand primtime_t(hand p) { return bindcons(p, sizeof(std::time_t)); }

const primrow daterows[9] = {
    {"asctime", 1, primasctime},     {"ctime", 1, primctime},         {"difftime", 2, primdifftime},
    {"gmtime", 1, primgmtime},       {"localtime", 1, primlocaltime}, {"mktime", 1, primmktime},
    {"strftime", 4, primstrftime},   {"time", 1, primtime},           {"time_t", 0, primtime_t},
};
