// cell: non-empty NUL-terminated texts, each in its own block of the C
// library's heap, given back by their owner with free (cellfree).
#pragma once

#include <cstdint>
#include <string>

bool cellsane(const char* u);  // u is not null and its first byte is not NUL
void cellmust(const char* u);             // asserts "cellsane(u)"
std::string cellstrg(const char* u);      // the bytes up to the NUL
char* cellcopy(const char* u);            // a heap copy of the cell
void cellfree(char* u);                   // gives the cell back
uint64_t cellsize(const char* u);         // the bytes before the NUL
char* celldupl(const char* u);            // a heap copy; asserts "u[0]"
char* cellmake(const std::string& s);     // a heap copy; asserts "u[i]" on each byte
std::string cellline(const char* u);      // the text, each newline a NUL byte
