// The bracket characters: their pairing, their names in messages, the postfix
// operator characters, and an order of directory-entry names.
#pragma once

#include <string>

bool nchrsane(char u);  // u is one of ( ) [ ] { }
void nchrmust(char u);  // asserts "nchrsane(u)"
std::string nchrname(char u);  // "parenthesis", "bracket" or "wing"; asserts "nchrsane(u)"
bool nchrmate(char a, char b);  // b closes a; asserts "liftsane(u)" for a, "fallsane(u)" for b
bool nchrpost(char u);  // u is a postfix operator character: ! " $ ` ~
bool nchrpath(std::string a, std::string b);  // a before b in directory-entry order
