// cstr: the small vocabulary over byte strings. Counts and indices are
// signed 64-bit; no operation changes its arguments.
#pragma once

#include <cstdint>
#include <string>

int64_t cstrsize(const std::string& u);  // the byte count of u
bool cstrsome(const std::string& u);  // not empty
bool cstrnone(const std::string& u);  // empty
bool cstrlone(const std::string& u);  // exactly one byte
bool cstrletr(const std::string& u);  // exactly one byte, 'a' to 'z'
bool cstrsane(const std::string& u);  // always true
char cstrlast(const std::string& u);  // last byte; asserts "s"
char cstrfrst(const std::string& u);  // first byte; asserts "u.size()"
int32_t cstrword(const std::string& u);  // four bytes, little-endian; asserts "cstrsize(u)==4"
bool cstrhead(const std::string& a, const std::string& b);  // a starts with b
bool cstrends(const std::string& a, const std::string& b);  // a ends with b
// Leading 1-bits of byte i (0 to 7), 69 for 0xFF, -1 past the end; asserts "i>=0".
int64_t cstrlead(const std::string& s, int64_t i);

// Least k >= o where q occurs in p, or -1; an empty q gives o.
// Asserts "o>=0" and "o<=p.size()".
int64_t cstrfind(int64_t o, const std::string& p, const std::string& q);
// a with every occurrence of b replaced by c, left to right, never
// overlapping; an empty b puts c before every byte and once at the end.
std::string cstrswap(const std::string& a, const std::string& b, const std::string& c);
std::string cstrtime(const std::string& u, int64_t s);  // s copies; asserts "s>=0"
std::string cstrzero(int64_t n);                        // n NUL bytes
std::string cstrinit(const std::string& u);             // without the last byte; asserts "cstrsome(u)"
std::string cstrrevs(const std::string& u);             // reversed
// The backslash, 0x7F, bytes below 0x20 and from 0x80 up as "\xHH"
// (upper-case digits); every other byte as it is.
std::string cstrshow(const std::string& u);
