// quiz: a notation of 64 digit values over printable characters. A quiz
// character is a byte from 0x21 to 0x7E other than ",", "[", "]" and "_"; its
// value is its place in quizdigs, a lower-case letter counting as its capital.
#pragma once

#include <cstdint>

// The 64 digits in order of value: 0 to 9, the capitals in alow order, then
// 28 punctuation characters.
inline constexpr char quizdigs[] =
    "0123456789ABCDEFGHIJKLMNOPQRUSTVWZXY~!@#$%^&*<>-|+/=\\.`'\";:?(){}";

bool quizsane(unsigned char u);     // u is a quiz character
void quizmust(unsigned char u);     // asserts "quizsane(u)"
int64_t quizvalu(unsigned char u);  // the value 0 to 63 of u; asserts "quizsane(u)"
