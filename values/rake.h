// rake: an unsigned binary fraction of any size in a natural bit array (strn).
// Index 0 is a marker that carries no value; every other set index i adds
// 2 to the power rageposn(i) (odd indices the integer part, even indices the
// fraction). An array of n bytes holds the positions 1-4n to 4n-1; zero bytes
// at the end change nothing and are never trimmed.
#pragma once

#include <cstdint>
#include <string>

bool rakesane(const std::string& r);  // the marker is set
void rakemust(const std::string& r);  // asserts "rakesane(p)"
int64_t rakesize(const std::string& r);  // 8 times the byte count
bool rakegetb(int64_t x, const std::string& r);  // the bit of position x
std::string& rakesetb(int64_t x, bool b, std::string& r);  // sets the bit of position x in place; returns r
bool rakesome(const std::string& r);  // not zero
bool rakezero(const std::string& r);  // zero
int64_t rakerank(const std::string& r);  // the highest set position; asserts "rakesome(u)"
bool rakelteq(const std::string& a, const std::string& b);  // a <= b
bool rakeless(const std::string& a, const std::string& b);  // a < b
// The sum; an operand of value zero gives the other one unchanged, else a bare
// bit array whose marker is clear.
std::string rakeplus(const std::string& a, const std::string& b);
std::string rakesubs(const std::string& q, const std::string& r);  // asserts "rakelteq(r,q)"
std::string rakenull();  // zero: the marker alone
