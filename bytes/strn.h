// strn: a natural number of any size in a byte string read as a little-endian
// bit array (bit i is bit i mod 8 of byte i div 8). The empty string and
// strings of NUL bytes are zero. Each result has exactly the byte length that
// the bit-by-bit definition of its operation gives, trailing NUL bytes
// included; only strnbits and strntrim cut them.
#pragma once

#include <cstdint>
#include <string>

std::string strnnull();  // zero, the empty string
std::string strnfill(int64_t n);  // zero in ceil(n / 8) bytes
int64_t strnsize(const std::string& u);  // 8 times the byte count
bool strngetb(int64_t a, const std::string& u);  // bit a; false past the end
// Sets bit a to b in place, growing u as needed; returns u.
std::string& strnsetb(int64_t a, bool b, std::string& u);
int64_t strnlong(const std::string& u);  // the highest set position + 1; 0 for zero
bool strnsome(const std::string& u);  // some bit is set
bool strnzero(const std::string& u);  // no bit is set
std::string strnincr(const std::string& u);  // u + 1
std::string strnplus(const std::string& u, const std::string& v);  // u + v
std::string strnaddn(const std::string& u, int64_t a);  // u + the machine value a
std::string strnshif(int64_t k, const std::string& u);  // u times 2^k
std::string strnmuln(const std::string& u, int64_t a);  // u times the machine value a
std::string strndivn(const std::string& u, int64_t a);  // u / a truncated, a >= 1
std::string strnhalf(const std::string& u);  // u / 2 truncated
int64_t strnmodu(const std::string& u, int64_t a);  // u mod a, a >= 1
std::string strnbits(const std::string& u);  // u without the NUL bytes above its highest set bit
bool strnodds(const std::string& u);  // u is odd
bool strneven(const std::string& u);  // u is even
int64_t strnones(const std::string& u);  // the count of set bits from bit 0 up to the first clear one
std::string strndecr(const std::string& u);  // u - 1 for u >= 1
bool strnless(const std::string& u, const std::string& v);  // u < v
bool strnlteq(const std::string& u, const std::string& v);  // u <= v
std::string strnmins(const std::string& q, const std::string& r);  // q - r for r <= q
std::string strnmult(const std::string& u, const std::string& v);  // u * v
std::string strnquot(const std::string& u, const std::string& v);  // u / v truncated
std::string strnroot(const std::string& u);  // the integer square root
std::string strntrim(const std::string& u);  // u in its shortest form, no high NUL byte
bool strnsame(const std::string& u, const std::string& v);  // equal values, whatever the lengths
