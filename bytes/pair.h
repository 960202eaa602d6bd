// pair: a byte string with a signed 32-bit integer, and its order.
#pragma once

#include <cstdint>
#include <string>

// The record: a byte string, then an integer.
struct pair {
  std::string s;
  int32_t i;
};

pair pairmake(std::string s, int32_t i);         // a copy of s with i
bool pairsame(const pair& a, const pair& b);     // equal strings and equal integers
bool pairless(const pair& a, const pair& b);     // strings in byte order, then the integers
bool pairmore(const pair& a, const pair& b);     // pairless(b, a)
bool pairnega(pair a);                           // false for every record
