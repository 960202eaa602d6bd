// ergb: the colour escapes ESC "r", ESC "g" and ESC "y" (the nopq classes 1,
// 2 and 3) and colour-escaped texts: valid texts of units (bytes/mail.h) each a
// colour escape or one plain byte (newline or 0x20 to 0x7E). Read from the
// front with the class 3 to start with, an escape sets the class and a plain
// byte c stands for the byte nopqchar(class, c).
#pragma once

#include <cstdint>
#include <string>

bool ergbsane(const std::string& u);     // u is one of the three colour escapes
void ergbmust(const std::string& u);     // asserts "ergbsane(u)"
int64_t ergbrgbe(const std::string& u);  // the class of the escape u; asserts "ergbsane(u)"
bool ergbgood(const std::string& t);     // t is colour-escaped; asserts "mailsane(u)"
// The bytes that the colour-escaped text t stands for; asserts "mailsane(u)",
// "h.size()==1" and "cusssane(u)" on any other text.
std::string ergbcode(const std::string& t);
