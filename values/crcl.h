// Posts: counted byte strings in one leaf, "(" + the count in base digits,
// most significant first + ")" + the payload bytes (any bytes, NUL and ")"
// included; the count, never a search, gives the payload's length).
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

hand crclmake(std::string s);  // a new post of the bytes of s
bool crclsane(hand p);  // p's text begins with "("
void crclmust(hand p);  // asserts "crclsane(p)"
int64_t crclsize(hand p);  // the payload length
int64_t crclclos(hand p);  // the index of the ")" that ends the count
int64_t crclbody(hand p);  // the index of the first payload byte
std::string crcltext(hand p);  // the payload
bool crclnone(hand p);  // the payload is empty
bool crcllone(hand p);  // the payload is one byte
int8_t crclbyte(int64_t l, hand p);  // payload byte l, a negative l from the end
bool crcllthn(hand p, hand q);  // p's payload before q's in byte order
bool crclgteq(hand p, hand q);  // not crcllthn(p, q)
hand crclhead(hand p);  // the post of the first half of the payload
hand crcltail(hand p);  // the post of the rest
hand crclbits(hand p);  // the tree of a one-byte post
hand crclshow(hand p);  // the zits of the payload bytes
hand crcldeci(hand p);  // the post as a number literal
