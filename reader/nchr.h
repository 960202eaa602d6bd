// The bracket characters: their pairing, their names in messages, the postfix
// operator characters, and an order of directory-entry names.
#pragma once

#include <string>

bool nchrsane(char u);
void nchrmust(char u);
std::string nchrname(char u);
bool nchrmate(char a, char b);
bool nchrpost(char u);
bool nchrpath(std::string a, std::string b);
