// dcml: an unsigned decimal number in a byte string of ASCII digits, least
// significant digit first. The empty string is zero, a digit beyond the end
// reads as '0', and high '0' digits are kept: each result has exactly the
// digit count that the schoolbook definition of its operation gives.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"
#include "bytes/limb.h"

char dcmlchar(int64_t i, const std::string& u);
int8_t dcmldigt(int64_t i, const std::string& u);
bool dcmlzero(const std::string& u);
bool dcmlunit(const std::string& u);
bool dcmleven(const std::string& u);
bool dcmllthn(const std::string& a, const std::string& b);
bool dcmllteq(const std::string& a, const std::string& b);
std::string dcmladdx(const std::string& a, const std::string& b);
std::string dcmlsubt(const std::string& q, const std::string& r);
std::string dcmlmuld(int8_t q, const std::string& u);
std::string dcmlshft(const std::string& u, int64_t n);
std::string dcmlmult(const std::string& a, const std::string& b);
void dcmlqdig(int8_t& d, const std::string& rem, const std::string& b);
std::string dcmlquot(const std::string& a, const std::string& b);
std::string dcmlmodu(const std::string& a, const std::string& b);
std::string dcmlhalf(const std::string& u);
std::string dcmlpowr(const std::string& a, const std::string& b);
std::string dcmltext(const std::string& u);
hand dcmlnode(const std::string& u);
bool dcmlsane(const std::string& u);
void dcmlmust(const std::string& u);
void dcmlsetd(int64_t i, char j, std::string& u);

// Between decimal texts (most significant digit first, no sign) and limbs of
// base 10^9: the value of the n digits d, the number of significant digits of
// w, and those digits written to out. The forms on arrays write (n + 8) / 9
// limbs to w and answer the count without high zero limbs.
limbvect dcmltake(const char* d, size_t n);
size_t dcmltake(const char* d, size_t n, uint32_t* w);
int64_t dcmlwide(const limbvect& w);
int64_t dcmlwide(const uint32_t* w, size_t n);
void dcmlputs(const limbvect& w, char* out);
void dcmlputs(const uint32_t* w, size_t n, char* out);
