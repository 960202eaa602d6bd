// term: the shift-and matcher. A pattern t is shorter than 64 bytes; the state
// is a 64-bit word whose bit 0 is always set and whose bit k is set when the
// first k bytes of t match the last k bytes fed. Start with the state 1 and
// feed each byte c of a text with termstep (exact bytes) or termclas (t read
// as classes, termchar); after each byte, termhits tells whether an occurrence
// of t ends at it. Overlapping occurrences are all seen.
#pragma once

#include <cstdint>
#include <string>

bool termsane(const std::string& t);  // t is a pattern: shorter than 64 bytes
void termmust(const std::string& t);  // asserts "termsane(t)"
uint64_t termshif(uint64_t u);        // 2u + 1
bool termhits(const std::string& t, uint64_t u);  // bit size(t) of u: an occurrence ends here
// Bit 0 and bit i + 1 for each byte t[i] equal to c; asserts "termsane(t)".
uint64_t termmask(const std::string& t, char c);
// Bit 0 and bit i + 1 for each byte t[i] that c matches as a class.
uint64_t termcmsk(const std::string& t, char c);
// The state after feeding c, exact bytes; asserts "termsane(t)" and "u&1".
uint64_t termstep(const std::string& t, uint64_t u, char c);
// The state after feeding c, t read as classes; the same assertions.
uint64_t termclas(const std::string& t, uint64_t u, char c);
// The subject byte c matches the pattern byte p. A blank, a byte below it,
// 0x7F and bytes from 0x80 up stand for themselves. The other bytes compare
// with the display character s of c (charshow, an ASCII capital as its
// lower-case letter): a lower-case letter matches its own letter in either
// case; G I J L M N O P Q are operator classes (tested on c itself); H and K
// two sets of sixteen display characters; R U S T V W Z X Y A B C D E F the
// masks 1 to 15 over the categories of s (0 "_" and lower-case, 1 capitals,
// 2 digits, 3 the rest); a digit or a punctuation byte matches itself as s.
bool termchar(char p, char c);
