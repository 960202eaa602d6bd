// Trees numbered by naturals through a pairing function: 0 is the empty tree
// "[]"; p >= 1 is the tree whose first element is the tree of first(p) and
// whose further elements are those of the tree of second(p).
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

std::string nestcode(uint64_t p);  // the text of tree number p
uint64_t nestfrst(uint64_t p);  // first(p) of the pairing
uint64_t nestscnd(uint64_t p);  // second(p) of the pairing
uint64_t nestroot(uint64_t a);  // the largest b with b * b <= a
uint64_t nestpair(uint64_t a, uint64_t b);  // the number of the pair (a, b)

// The same pairing and its inverse on naturals of any size held as strn.
std::string nestpbig(const std::string& a, const std::string& b);
std::string nestfbig(const std::string& p);  // nestfrst on strn naturals
std::string nestsbig(const std::string& p);  // nestscnd on strn naturals

// The zits value of a strn natural: "[]" for zero, else the value of first(x)
// with the value of second(x) appended as its last element.
hand nestnode(const std::string& x);
