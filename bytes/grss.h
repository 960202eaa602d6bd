// grss: the four separator characters and their rule numbers.
#pragma once

// Blank and "." 0, "," 1, ":" 2, ";" 3; any other byte is the fatal report
// "grssrule".
unsigned char grssrule(char c);
