// cuts: the bytes a plain text line is cut from, newline and 0x20 to 0x7F, and
// the text of a memory address.
#pragma once

#include <string>

bool cutssane(unsigned char u);  // newline, or 0x20 to 0x7F (0x7F included)
void cutsmust(unsigned char u);  // asserts "cutssane(u)"
std::string cutsaddr(const void* p);  // what the C library's "%p" writes for p
