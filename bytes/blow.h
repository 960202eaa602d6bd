// blow: a position 0 to 26 in the name alphabet alow, and its character.
#pragma once

bool blowsane(unsigned char u);  // u is a position in alow: below 27
void blowmust(unsigned char u);  // asserts "blowsane(u)"
char blowchar(unsigned char u);  // the alow character at u; asserts "u<27"
