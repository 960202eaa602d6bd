#include "bytes/mail.h"

#include "bytes/cstr.h"
#include "host/must.h"

namespace {

const unsigned char mailescp = 0x1B;

bool mailcont(unsigned char b) { return b >= 0x80 && b <= 0xBF; }

// One unit from i, other than an ESC followed by a byte from 0x80 up: the
// index after it, or -1 when the text is invalid there. `weak` tells that the
// unit was cut short by the byte after it (a UTF-8 sequence short of its
// continuation bytes, or a CSI escape before a byte from 0x80 up): a text
// ending right after such a unit is invalid, since its scan would meet the
// end where it looks for that byte.
int64_t mailstep(const std::string& u, int64_t i, bool& weak) {
  int64_t size = cstrsize(u);
  unsigned char b = uint8_t(u[size_t(i)]);
  weak = false;
  if (b >= 0x80) {
    int64_t n = cstrlead(u, i);
    if (n == 1 || n >= 5) return i + 1;
    for (int64_t j = 1; j < n; j++) {
      if (i + j >= size) return -1;
      if (!mailcont(uint8_t(u[size_t(i + j)]))) {
        weak = true;
        return i + j;
      }
    }
    return i + n;
  }
  if (b != mailescp) return i + 1;
  if (i + 1 >= size) return -1;
  if (u[size_t(i + 1)] != '[') return i + 2;
  int64_t k = i + 2;
  if (k >= size) return -1;
  while (k < size && u[size_t(k)] >= 0x30 && u[size_t(k)] <= 0x3F) k++;
  while (k < size && u[size_t(k)] >= 0x20 && u[size_t(k)] <= 0x2F) k++;
  if (k == size) return -1;
  if (uint8_t(u[size_t(k)]) >= 0x80) {
    weak = true;
    return k;
  }
  return k + 1;
}

bool mailhigh(const std::string& u, int64_t i) {
  return i + 1 < cstrsize(u) && uint8_t(u[size_t(i)]) == mailescp && uint8_t(u[size_t(i + 1)]) >= 0x80;
}

// The unit from i, or -1. ESC before a byte from 0x80 up takes the shortest
// run after it that is a valid text of its own: the units from the next byte
// on up to the first end that is not weak. Such an escape inside that run needs
// the same end, so nested ones are walked in the same loop.
int64_t mailunit(const std::string& u, int64_t i) {
  bool weak = false;
  if (!mailhigh(u, i)) return mailstep(u, i, weak);
  int64_t k = i + 1;
  for (;;) {
    if (mailhigh(u, k)) {
      k++;
      continue;
    }
    k = mailstep(u, k, weak);
    if (k < 0 || !weak) return k;
  }
}

// Where the last unit of the valid, non-empty text u begins.
int64_t maillead(const std::string& u) {
  int64_t i = 0;
  for (;;) {
    int64_t next = mailunit(u, i);
    if (next == cstrsize(u)) return i;
    i = next;
  }
}

void mailfull(const std::string& u) {
  mailmust(u);
  MUST(u!="");
}

}  // namespace

bool mailasci(char c) { return uint8_t(c) < 0x80; }

bool mailsane(const std::string& u) {
  for (int64_t i = 0; i < cstrsize(u);) {
    i = mailunit(u, i);
    if (i < 0) return false;
  }
  return true;
}

void mailmust(const std::string& u) { MUST(mailsane(u)); }

int64_t mailnext(const std::string& u, int64_t i) {
  MUST(i >= 0 && i < cstrsize(u));
  int64_t next = mailunit(u, i);
  MUST(next > i);
  return next;
}

std::string mailhead(const std::string& u) {
  mailfull(u);
  return u.substr(0, size_t(mailunit(u, 0)));
}

std::string mailtail(const std::string& u) {
  mailfull(u);
  return u.substr(size_t(mailunit(u, 0)));
}

std::string maillast(const std::string& u) {
  mailfull(u);
  return u.substr(size_t(maillead(u)));
}

std::string mailinit(const std::string& u) {
  mailmust(u);
  MUST(u.size());
  return u.substr(0, size_t(maillead(u)));
}
