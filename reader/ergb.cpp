/*
 * Checks and decodes colour-escaped text one unit at a time, with mailnext giving where each unit
 * ends. ergbgood answers whether a text qualifies, while ergbcode asserts it along the way and
 * carries the current class from unit to unit.
 */
#include "reader/ergb.h"

#include "bytes/ctrl.h"
#include "bytes/mail.h"
#include "bytes/rgbe.h"
#include "host/must.h"
#include "reader/cuss.h"

bool ergbsane(const std::string& u) {
  for (int64_t k = 1; k <= 3; k++)
    if (u == rgbetext(k)) return true;
  return false;
}

void ergbmust(const std::string& u) { MUST(ergbsane(u)); }

int64_t ergbrgbe(const std::string& u) {
  ergbmust(u);
  // The loop needs no upper bound, since ergbmust has shown that one of 1 to 3 matches.
  for (int64_t k = 1;; k++)
    if (u == rgbetext(k)) return k;
}

// Both walk the units once, after one validity check.
bool ergbgood(const std::string& t) {
  mailmust(t);
  for (int64_t i = 0; i < int64_t(t.size());) {
    int64_t next = mailnext(t, i);
    std::string h = t.substr(size_t(i), size_t(next - i));
    if (!ergbsane(h) && !(h.size() == 1 && cusssane(h[0]))) return false;
    i = next;
  }
  return true;
}

std::string ergbcode(const std::string& t) {
  mailmust(t);
  std::string out;
  int64_t now = 3;
  for (int64_t i = 0; i < int64_t(t.size());) {
    int64_t next = mailnext(t, i);
    std::string h = t.substr(size_t(i), size_t(next - i));
    if (ergbsane(h)) {
      // An escape adds no byte itself: "a", ESC "r", "b" gives two bytes, "a" in class 3 and "b"
      // in class 1.
      now = ergbrgbe(h);
    } else {
      MUST(h.size()==1);
      cussmust(h[0]);
      out += ctrlnopq(uint8_t(now), h[0]);
    }
    i = next;
  }
  return out;
}
