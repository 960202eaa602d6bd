#include "cbind/rune.h"

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "cbind/bind.h"

namespace {

// A code the library's tables cover.
bool runesafe(int c) { return c == EOF || (c >= 0 && c <= UCHAR_MAX); }

template <int (*F)(int)>
int runetest(int c) {
  return runesafe(c) ? F(c) : 0;
}

template <int (*F)(int)>
int runemaps(int c) {
  return runesafe(c) ? F(c) : c;
}

}  // namespace

hand primisalnum(hand p) { return bindcall<fbool, kint>(p, runetest<::isalnum>); }
hand primisalpha(hand p) { return bindcall<fbool, kint>(p, runetest<::isalpha>); }
hand primisascii(hand p) { return bindcall<fbool, kint>(p, [](int c) { return int(uint32_t(c) < 128); }); }
hand primisblank(hand p) { return bindcall<fbool, kint>(p, runetest<::isblank>); }
hand primisdigit(hand p) { return bindcall<fbool, kint>(p, runetest<::isdigit>); }
hand primisgraph(hand p) { return bindcall<fbool, kint>(p, runetest<::isgraph>); }
hand primislower(hand p) { return bindcall<fbool, kint>(p, runetest<::islower>); }
hand primisprint(hand p) { return bindcall<fbool, kint>(p, runetest<::isprint>); }
hand primispunct(hand p) { return bindcall<fbool, kint>(p, runetest<::ispunct>); }
hand primisspace(hand p) { return bindcall<fbool, kint>(p, runetest<::isspace>); }
hand primisupper(hand p) { return bindcall<fbool, kint>(p, runetest<::isupper>); }
hand primtoascii(hand p) { return bindcall<fsize, ksize>(p, [](uint64_t w) { return w & 127; }); }
hand primtolower(hand p) { return bindcall<fint, kint>(p, runemaps<::tolower>); }
hand primtoupper(hand p) { return bindcall<fint, kint>(p, runemaps<::toupper>); }

const primrow runerows[14] = {
    {"isalnum", 1, primisalnum}, {"isalpha", 1, primisalpha}, {"isascii", 1, primisascii},
    {"isblank", 1, primisblank}, {"isdigit", 1, primisdigit}, {"isgraph", 1, primisgraph},
    {"islower", 1, primislower}, {"isprint", 1, primisprint}, {"ispunct", 1, primispunct},
    {"isspace", 1, primisspace}, {"isupper", 1, primisupper}, {"toascii", 1, primtoascii},
    {"tolower", 1, primtolower}, {"toupper", 1, primtoupper},
};
