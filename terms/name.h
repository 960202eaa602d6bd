// Definition names as written in program text: a run of alow characters, an
// operator character of song in square brackets ("[+]"), or one byte 1-31,
// 'A'-'Z' or 127-255.
#pragma once

#include <string>

bool namesane(const std::string& name);  // name is a written definition name
void namemust(const std::string& name);  // asserts "namesane(name)"
std::string namenude(std::string name);  // the bare name: "[+]" gives "+", every other name itself
bool namelthn(const std::string& a, const std::string& b);  // a before b in byte order
