// Byte strings written as lists of byte values, for the bit-array tests.
#pragma once

#include <initializer_list>
#include <string>

inline std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += char(b);
  return s;
}
