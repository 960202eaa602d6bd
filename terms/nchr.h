// The bracket characters: their pairing and their names in messages.
#pragma once

#include <string>

bool nchrsane(char u);
void nchrmust(char u);
std::string nchrname(char u);
bool nchrmate(char a, char b);
