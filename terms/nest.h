// Trees numbered by naturals through a pairing function: 0 is the empty tree
// "[]"; p >= 1 is the tree whose first element is the tree of first(p) and
// whose further elements are those of the tree of second(p).
#pragma once

#include <cstdint>
#include <string>

std::string nestcode(uint64_t p);
uint64_t nestfrst(uint64_t p);
uint64_t nestscnd(uint64_t p);
uint64_t nestroot(uint64_t a);
uint64_t nestpair(uint64_t a, uint64_t b);
