// line: the byte swap between NUL and newline, by which texts with NUL bytes
// pass through newline-separated places (printed terms, reports, argument
// arrays) and back.
#pragma once

#include <string>

// Every NUL byte becomes a newline and every newline a NUL; applied twice it
// gives back its argument.
std::string linenuls(std::string s);
