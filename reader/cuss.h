// Reports rendered for a terminal: every byte becomes one visible character,
// the bytes that are not plain ASCII a substitute in the colour of their range.
#pragma once

#include <string>

// Plain: newline and the bytes 32 to 126.
bool cusssane(unsigned char c);
// Asserts that c is plain.
bool cussmust(unsigned char c);
// The rendered text: a colour sequence only where the class of the bytes
// changes, and the text always ends plain.
std::string cussshow(std::string text);
