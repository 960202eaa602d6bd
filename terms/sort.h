// Merge sort of a vector of byte strings. fn(a, b) answers whether a may come
// before b; with a less-or-equal the sort is stable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using sortfunc = bool (*)(const std::string& a, const std::string& b);  // may a come before b

void sortvect(std::vector<std::string>& k, sortfunc fn);  // sorts k in place
// Sorts the n strings of k from position m, j a buffer.
void sortmerg(std::vector<std::string>& j, std::vector<std::string>& k, sortfunc fn, uint64_t m, int64_t n);
