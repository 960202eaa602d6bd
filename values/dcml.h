// dcml: an unsigned decimal number in a byte string of ASCII digits, least
// significant digit first. The empty string is zero, a digit beyond the end
// reads as '0', and high '0' digits are kept: each result has exactly the
// digit count that the schoolbook definition of its operation gives.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"
#include "bytes/limb.h"

char dcmlchar(int64_t i, const std::string& u);  // digit i as a character; '0' past the end
int8_t dcmldigt(int64_t i, const std::string& u);  // digit i; 0 past the end
bool dcmlzero(const std::string& u);  // u is zero
bool dcmlunit(const std::string& u);  // u is one
bool dcmleven(const std::string& u);  // u is even
bool dcmllthn(const std::string& a, const std::string& b);  // a < b
bool dcmllteq(const std::string& a, const std::string& b);  // a <= b
std::string dcmladdx(const std::string& a, const std::string& b);  // a + b
std::string dcmlsubt(const std::string& q, const std::string& r);  // q - r for r <= q
std::string dcmlmuld(int8_t q, const std::string& u);  // u times the digit q
// The value u times 10^n; for a negative n, u without its -n lowest digits.
std::string dcmlshft(const std::string& u, int64_t n);
std::string dcmlmult(const std::string& a, const std::string& b);  // a * b
// D := the largest digit with b * d <= rem.
void dcmlqdig(int8_t& d, const std::string& rem, const std::string& b);
std::string dcmlquot(const std::string& a, const std::string& b);  // a / b truncated; b not zero
std::string dcmlmodu(const std::string& a, const std::string& b);  // a mod b; b not zero
std::string dcmlhalf(const std::string& u);  // u / 2 truncated
std::string dcmlpowr(const std::string& a, const std::string& b);  // a to the power b
std::string dcmltext(const std::string& u);  // the ordinary decimal text; "0" for zero
hand dcmlnode(const std::string& u);  // a new leaf of dcmltext(u)
bool dcmlsane(const std::string& u);  // u is empty or begins with a digit
void dcmlmust(const std::string& u);  // asserts "dcmlsane(u)"
void dcmlsetd(int64_t i, char j, std::string& u);  // sets digit i to j, growing u as needed

// Between decimal texts (most significant digit first, no sign) and limbs of
// base 10^9: the value of the n digits d, the number of significant digits of
// w, and those digits written to out. The forms on arrays write (n + 8) / 9
// limbs to w and answer the count without high zero limbs.
limbvect dcmltake(const char* d, size_t n);  // the value of n digits
size_t dcmltake(const char* d, size_t n, uint32_t* w);  // the same into w; the limb count
int64_t dcmlwide(const limbvect& w);  // the number of significant digits
int64_t dcmlwide(const uint32_t* w, size_t n);  // the same of n limbs
void dcmlputs(const limbvect& w, char* out);  // those digits written to out
void dcmlputs(const uint32_t* w, size_t n, char* out);  // the same of n limbs
// The same for limbs of base 10^8 (eight digits each), which the quotients
// and remainders of integers take: (n + 7) / 8 limbs from the n digits d.
size_t dcmlgrab(const char* d, size_t n, uint32_t* w);  // n digits into w; the limb count
int64_t dcmlspan(const uint32_t* w, size_t n);  // the number of significant digits
void dcmlpour(const uint32_t* w, size_t n, char* out);  // those digits written to out
// Sums and differences of two decimal texts, most significant digit first and
// aligned at their ends: a of na digits, b of nb <= na; 32 digits at a time
// in vector lanes, or eight in a machine word.
size_t dcmlsame(const char* a, const char* b, size_t n);  // the length of their common prefix
size_t dcmlsumw(const char* a, size_t na, const char* b, size_t nb);  // the digit count of a + b
void dcmlsums(const char* a, size_t na, const char* b, size_t nb, char* out);  // a + b, dcmlsumw digits
// a - b for b <= a in na digits, leading '0' digits kept.
void dcmldiff(const char* a, size_t na, const char* b, size_t nb, char* out);
