// strn: a natural number of any size in a byte string read as a little-endian
// bit array (bit i is bit i mod 8 of byte i div 8). The empty string and
// strings of NUL bytes are zero. Each result has exactly the byte length that
// the bit-by-bit definition of its operation gives, trailing NUL bytes
// included; only strnbits and strntrim cut them.
#pragma once

#include <cstdint>
#include <string>

std::string strnnull();
std::string strnfill(int64_t n);
int64_t strnsize(const std::string& u);
bool strngetb(int64_t a, const std::string& u);
std::string& strnsetb(int64_t a, bool b, std::string& u);
int64_t strnlong(const std::string& u);
bool strnsome(const std::string& u);
bool strnzero(const std::string& u);
std::string strnincr(const std::string& u);
std::string strnplus(const std::string& u, const std::string& v);
std::string strnaddn(const std::string& u, int64_t a);
std::string strnshif(int64_t k, const std::string& u);
std::string strnmuln(const std::string& u, int64_t a);
std::string strndivn(const std::string& u, int64_t a);
std::string strnhalf(const std::string& u);
int64_t strnmodu(const std::string& u, int64_t a);
std::string strnbits(const std::string& u);
bool strnodds(const std::string& u);
bool strneven(const std::string& u);
int64_t strnones(const std::string& u);
std::string strndecr(const std::string& u);
bool strnless(const std::string& u, const std::string& v);
bool strnlteq(const std::string& u, const std::string& v);
std::string strnmins(const std::string& q, const std::string& r);
std::string strnmult(const std::string& u, const std::string& v);
std::string strnquot(const std::string& u, const std::string& v);
std::string strnroot(const std::string& u);
std::string strntrim(const std::string& u);
bool strnsame(const std::string& u, const std::string& v);
