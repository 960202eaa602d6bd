// Argument arrays: null-terminated arrays of heap texts in the shape of a
// process argument vector, one text for each line of a byte string. A NUL
// byte inside a line is carried as a newline byte.
#pragma once

#include <string>

char** argvnone();                      // no entries: one null slot
char** argvline(const std::string& s);  // one entry for each line of s
void argvfree(char** a);                // the entries up to the null slot, then the array
