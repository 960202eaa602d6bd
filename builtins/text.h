// Texts of values. Text arguments of C calls: a post gives its bytes, a zits
// its bracket text with the outer brackets (flattened into one leaf first), an
// integer the C string at that address; the text ends at the first NUL byte.
// The text views: the bytes that a post, an integer (as the address of a
// NUL-terminated text) or a zits value of characters stands for. And two small
// texts of the byte views: the swap of NUL bytes and newlines, and the decimal
// text of a 32-bit integer.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

// The value can give a C text: a post, an integer that can be read, a zits.
bool textlike(hand p);

// A C text and the node it points into. The pointer stays valid while the
// caller keeps `keep`, which holds the flattened leaf of a zits that was built
// by appending; keep it until the C call has returned.
struct textcptr {
  hand keep;
  const char* text;
};

// Callers test textlike first: any other value fails the assertion "m=='a'".
textcptr textcstr(hand p);

bool textgood(hand p);         // the value has a text that textunes gives
std::string textunes(hand p);  // requires textgood(p)

std::string textswap(std::string s);  // linenuls of s
std::string textintd(int32_t i);      // "%d" of i
std::string textllng(int64_t a);      // "%lld" of a
