// Cells: non-empty NUL-terminated texts, each in its own block of the C
// library's heap, given back by their owner with free.
#pragma once

#include <string>

bool cellsane(const char* u);
std::string cellstrg(const char* u);
char* cellmake(const std::string& s);
