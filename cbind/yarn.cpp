#include "cbind/yarn.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "cbind/bind.h"

namespace {

// The tokenizer on a position slot. The library's tokenizer reads through
// the saved position whenever the string is 0, also when no string was ever
// given and the slot holds the null pointer; then there is no token here.
char* yarncuts(char* s, const char* d, char** slot) {
  char* at;
  std::memcpy(&at, slot, sizeof at);
  if (!s && !at) return nullptr;
  char* r = strtok_r(s, d, &at);
  std::memcpy(slot, &at, sizeof at);
  return r;
}

// The one position of strtok for the whole process.
char* yarnplac = nullptr;

}  // namespace

hand primatof(hand p) { return bindcall<freal, ktext>(p, std::atof); }
hand primatoi(hand p) { return bindcall<fint, ktext>(p, std::atoi); }
hand primatol(hand p) { return bindcall<flong, ktext>(p, std::atol); }
hand primstrcasecmp(hand p) { return bindcall<fint, ktext, ktext>(p, strcasecmp); }
hand primstrcat(hand p) { return bindcall<fadr, kadr, ktext>(p, std::strcat); }
hand primstrchr(hand p) {
  return bindcall<fadr, ktext, kint>(p, [](const char* s, int c) { return std::strchr(s, c); });
}
hand primstrcmp(hand p) { return bindcall<fint, ktext, ktext>(p, std::strcmp); }
hand primstrcpy(hand p) { return bindcall<fadr, kadr, ktext>(p, std::strcpy); }
hand primstrdup(hand p) { return bindcall<fadr, ktext>(p, strdup); }
hand primstrlen(hand p) { return bindcall<fsize, ktext>(p, std::strlen); }
hand primstrncasecmp(hand p) { return bindcall<fint, ktext, ktext, ksize>(p, strncasecmp); }
hand primstrncat(hand p) { return bindcall<fadr, kadr, kadr, ksize>(p, std::strncat); }
hand primstrncmp(hand p) { return bindcall<fint, ktext, ktext, ksize>(p, std::strncmp); }
hand primstrncpy(hand p) { return bindcall<fadr, kadr, kadr, ksize>(p, std::strncpy); }
hand primstrnlen(hand p) { return bindcall<fsize, ktext, ksize>(p, strnlen); }
hand primstrpbrk(hand p) {
  return bindcall<fadr, ktext, ktext>(p, [](const char* s, const char* t) { return std::strpbrk(s, t); });
}
hand primstrrchr(hand p) {
  return bindcall<fadr, ktext, kint>(p, [](const char* s, int c) { return std::strrchr(s, c); });
}
hand primstrspn(hand p) { return bindcall<fsize, ktext, ktext>(p, std::strspn); }
hand primstrstr(hand p) {
  return bindcall<fadr, ktext, ktext>(p, [](const char* s, const char* t) { return std::strstr(s, t); });
}
hand primstrtod(hand p) { return bindcall<freal, ktext, kadr>(p, std::strtod); }
hand primstrtok(hand p) {
  return bindcall<fadr, kadr, ktext>(p, [](char* s, const char* d) { return yarncuts(s, d, &yarnplac); });
}
hand primstrtok_r(hand p) { return bindcall<fadr, kadr, ktext, kadr>(p, yarncuts); }
hand primstrtol(hand p) { return bindcall<flong, ktext, kadr, kint>(p, std::strtol); }
hand primstrtoul(hand p) { return bindcall<fnat, ktext, kadr, kint>(p, std::strtoul); }

const primrow yarnrows[24] = {
    {"atof", 1, primatof},               {"atoi", 1, primatoi},               {"atol", 1, primatol},
    {"strcasecmp", 2, primstrcasecmp},   {"strcat", 2, primstrcat},           {"strchr", 2, primstrchr},
    {"strcmp", 2, primstrcmp},           {"strcpy", 2, primstrcpy},           {"strdup", 1, primstrdup},
    {"strlen", 1, primstrlen},           {"strncasecmp", 3, primstrncasecmp}, {"strncat", 3, primstrncat},
    {"strncmp", 3, primstrncmp},         {"strncpy", 3, primstrncpy},         {"strnlen", 2, primstrnlen},
    {"strpbrk", 2, primstrpbrk},         {"strrchr", 2, primstrrchr},         {"strspn", 2, primstrspn},
    {"strstr", 2, primstrstr},           {"strtod", 2, primstrtod},           {"strtok", 2, primstrtok},
    {"strtok_r", 3, primstrtok_r},       {"strtol", 3, primstrtol},           {"strtoul", 3, primstrtoul},
};
