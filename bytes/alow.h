// alow: the name alphabet. Its letters run a to r, then u s t v w z x y.
#pragma once

#include <cstdint>
#include <string>

inline constexpr char alow[] = "_abcdefghijklmnopqrustvwzxy";  // the 27 name characters in their order

bool alowtest(char c);                // '_' or 'a' to 'z'
bool alowname(const std::string& s);  // not empty, all alowtest
int64_t alowfill(char c);             // position in alow; otherwise the fatal report "alowfill"
int64_t alowindx(char c);             // the same
char alowchar(int64_t u);             // alow at u; asserts "u>=0", "u<27"
bool alowbelo(char a, char b);        // a before b in alow
bool alowabov(char a, char b);        // a after b in alow
// Order of names in alow order, a proper prefix first; every byte compared
// must be an alow character.
bool alowless(const std::string& a, const std::string& b);
bool alowmore(const std::string& a, const std::string& b);  // a after b in alow order
