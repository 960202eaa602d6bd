// Character names: every byte but newline, "[" and "]" has a bracket name,
// the text of the tree that a program sees when it takes a zits value apart.
// The process-wide map card holds each named byte (as a one-byte string) to
// its name and each name back to the byte. Also the text operations on one
// bracket text that fold names into characters and unfold them again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "terms/both.h"

cardmap& caremapc();  // card, filled on first use
const char* caretabc();  // the class digit of each byte in the name order
const char* caretabd();  // the character of each byte in the name order
// The text t with e appended as its last element, a name folded into its character.
std::string careputc(std::string t, const std::string& e);
// A leaf text is read by its length: its first and last bytes are its outer
// brackets. Inside, a "[" and a "]" that pair up as in balanced text form a
// group; a bracket with no partner there (a cut can leave one) is an element
// of one byte, taken apart as its own spelling, as a raw newline is. For each
// byte of t, caremate gives the position of its partner: the outer brackets
// and the brackets of a group each other's, every other byte (a character, a
// bracket without partner) its own, so the element that starts at i ends at
// mate[i]. Balanced text is read as before.
std::vector<int64_t> caremate(std::string_view t);
// The text a one-byte element unfolds into: a character's bracket name, "[p]"
// for a raw newline, "[q]" for a "[" and "[r]" for a "]" without partner.
std::string carespel(char c);
int64_t carelast(const std::string& t);  // the position in t of its last element; asserts "p!=\"[]\""
std::string caredrop(const std::string& t);  // t without its last element
std::string careback(const std::string& t);  // the last element's text, a character unfolded into its name
bool carenone(const std::string& t);  // t is "[]"
// The length of the longest name: no longer text is a key of card but a byte.
size_t carelong();
