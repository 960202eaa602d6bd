// mail: a text meant for a terminal cut into units, so that it can be checked
// and walked from either end without splitting an escape. A unit is a byte
// below 0x80 other than ESC; a UTF-8 sequence (a lead byte of 2 to 4 leading
// 1-bits and at most that many continuation bytes less one; a continuation
// byte or a byte from 0xF8 up alone is a unit of its own); a short escape (ESC
// and a byte below 0x80 other than "[", or ESC before a byte from 0x80 up and
// the shortest run after it that is a valid text); or a CSI escape (ESC "[", parameter
// bytes 0x30 to 0x3F, intermediate bytes 0x20 to 0x2F and a final byte below
// 0x80; a byte from 0x80 up there ends the escape before it). A text is valid
// when it splits into units; the empty text is.
#pragma once

#include <cstdint>
#include <string>

bool mailasci(char c);                    // c is below 0x80 (ESC included)
bool mailsane(const std::string& u);      // u is valid
void mailmust(const std::string& u);      // asserts "mailsane(u)"
std::string mailhead(const std::string& u);  // the first unit; asserts "mailsane(u)" and u!=""
std::string mailtail(const std::string& u);  // u without its first unit; the same assertions
std::string maillast(const std::string& u);  // the last unit; the same assertions
std::string mailinit(const std::string& u);  // u without its last unit; asserts "mailsane(u)", "u.size()"
// The end of the unit that begins at i in the valid text u, for walking a text
// unit by unit after one mailmust.
int64_t mailnext(const std::string& u, int64_t i);
