// Merge sort of a vector of byte strings. fn(a, b) answers whether a may come
// before b; with a less-or-equal the sort is stable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using sortfunc = bool (*)(const std::string& a, const std::string& b);

void sortvect(std::vector<std::string>& k, sortfunc fn);
void sortmerg(std::vector<std::string>& j, std::vector<std::string>& k, sortfunc fn, uint64_t m, int64_t n);
