#include "reader/cuss.h"

#include "host/must.h"
#include "bytes/char.h"

bool cusssane(unsigned char c) { return c == '\n' || (c >= 32 && c <= 126); }

bool cussmust(unsigned char u) {
  MUST(cusssane(u));
  return true;
}

namespace {

enum cussclas { cussplain, cussgreen, cussred };

// Byte 160 goes with the green bytes: its substitute "9" is the one that
// reads back as 160 in the green class.
cussclas cussfind(unsigned char c) {
  if (cusssane(c)) return cussplain;
  if (c >= 161 && c <= 254) return cussred;
  return cussgreen;
}

}  // namespace

std::string cussshow(std::string text) {
  static const char* const colour[] = {"\x1b[m", "\x1b[32m", "\x1b[31m"};
  cussclas now = cussplain;
  std::string out;
  out.reserve(text.size());
  for (char b : text) {
    unsigned char c = static_cast<unsigned char>(b);
    cussclas k = cussfind(c);
    if (k != now) {
      out += colour[k];
      now = k;
    }
    out += (c == '\n' || c == ' ') ? char(c) : char(charnopq(c));
  }
  if (now != cussplain) out += colour[cussplain];
  return out;
}
