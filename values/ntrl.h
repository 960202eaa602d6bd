// ntrl: naturals, the integers that are not negative: a leaf beginning with
// 'K', the leaf "0", a leaf beginning with '1' to '9', or a list whose first
// cell holds H. The magnitude of every integer is one.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

bool ntrlsane(const hand& p);  // p has the form of a natural
void ntrlmust(const hand& p);  // asserts "ntrlsane(p)"
hand ntrlmake(uint64_t x);  // the decimal leaf of x
// floor(N / 2) mod 2^64 for the literal code N of p: the natural modulo 2^64.
// Any term is read: a leaf or tail without a code, and a chain with a node
// that is no cell, give 0.
uint64_t ntrlvalu(const hand& p);
int64_t ntrlword(const hand& p);  // the 64 bits of ntrlvalu
char* ntrladdr(const hand& p);  // the address of those 64 bits
std::string ntrltext(const hand& p);  // the canonical decimal text
bool ntrlnull(const hand& p);  // a leaf beginning with "K", or "0"
hand ntrlquot(const hand& q, const hand& r);  // "Z" for a zero divisor
hand ntrlreal(const hand& p);  // the nearest real
