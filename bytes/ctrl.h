// ctrl: the control bytes named by a letter. The blank names 0x00, "a" to "z"
// name 0x01 to 0x1A and "_" names 0x1F; 0x1B to 0x1E have no letter.
#pragma once

#include <string>

bool ctrlsane(char u);                     // u is "a" to "z", the blank or "_"
void ctrlmust(char u);                     // asserts "ctrlsane(u)"
char ctrlcode(char u);                     // the control byte that u names; asserts "ctrlsane(u)"
std::string ctrlstrg(char u);              // that byte as a one-byte string; asserts "ctrlsane(u)"
std::string ctrlcstr(const char* s);       // the bytes of s up to its NUL
char ctrlnopq(unsigned char k, char c);    // the byte that c writes in the nopq class k (nopqchar)
