// Character names: every byte but newline, "[" and "]" has a bracket name,
// the text of the tree that a program sees when it takes a zits value apart.
// The process-wide map card holds each named byte (as a one-byte string) to
// its name and each name back to the byte. Also the text operations on one
// bracket text that fold names into characters and unfold them again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "terms/both.h"

cardmap& caremapc();
const char* caretabc();
const char* caretabd();
std::string careputc(std::string t, const std::string& e);
int64_t carelast(const std::string& t);
std::string caredrop(const std::string& t);
std::string careback(const std::string& t);
bool carenone(const std::string& t);
// The length of the longest name: no longer text is a key of card but a byte.
size_t carelong();
