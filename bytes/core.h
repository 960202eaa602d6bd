// core: names of alow characters and the natural numbers that code them. With
// z leading "_" and N the rest read in base 27 (alow positions as digits, most
// significant first; 0 when nothing is left), a name's number is
// (2N + 1) * 2^z - 1: N's bits, a 0, then z ones. Different names have
// different numbers.
#pragma once

#include <string>

std::string corestrp(std::string u);  // u without its leading "_"; asserts "cstrsize(v)"
// The name's number as a strn; a byte outside alow is the fatal report "alowfill".
std::string corenumb(const std::string& u);
