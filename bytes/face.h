// face: base digits read back to their values.
#pragma once

#include <cstdint>

bool facesane(char c);       // one of the 64 base digits
void facemust(char c);       // asserts "facesane(u)"
int64_t facebase(char c);    // the digit's value, 0 to 63
[[noreturn]] void faceabrt();  // ends the process through abort
