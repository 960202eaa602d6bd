// The reader: program text to terms. Its cuts find the separator bytes that
// stand outside every bracket group of a text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reader/bust.h"
#include "reader/span.h"

// Top-level cuts: the positions of the bytes of a NUL-terminated set that
// lie outside every bracket group; and the first one at or after start
// (-1 when none).
bust parscuts(const span& t, const char* set);
bust parscuts(std::string_view text, const char* set);
int64_t parsfind(int64_t start, const span& t, const char* set);
int64_t parsfind(int64_t start, std::string_view text, const char* set);
std::vector<std::string> parscons(std::string first, std::vector<std::string> rest);
