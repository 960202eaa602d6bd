/*
 * Checks the byte-string helpers on std::string: escaping for display, size and byte tests,
 * prefixes, suffixes and search, then replacement, repetition and reversal. Lengths are explicit,
 * so an embedded NUL is an ordinary byte, and bytes from 0x80 up are tried as well. The last test
 * holds the preconditions, where a bad argument ends the process instead of returning an error
 * value.
 */
#include <gtest/gtest.h>

#include <string>

#include "bytes/cstr.h"

namespace {

using std::string;

TEST(Cstr, ShowEscapesBackslashControlsAndHighBytes) {
  EXPECT_EQ(cstrshow("C:\\dir"), "C:\\x5Cdir");
  EXPECT_EQ(cstrshow("\x09\x7F\x80\xFF"), "\\x09\\x7F\\x80\\xFF");
  EXPECT_EQ(cstrshow(string("a\0b", 3)), "a\\x00b");
  EXPECT_EQ(cstrshow(""), "");
  string plain;
  for (int c = 0x20; c <= 0x7E; c++)
    if (c != '\\') plain += char(c);
  EXPECT_EQ(cstrshow(plain), plain);
}

TEST(Cstr, CountsAndOneByteTests) {
  const string nul(1, '\0');
  EXPECT_EQ(cstrsize(string("a\0b\0", 4)), 4);
  EXPECT_TRUE(cstrlone(nul));
  EXPECT_FALSE(cstrletr(nul));
  for (const char* s : {"a", "z"}) EXPECT_TRUE(cstrletr(s)) << s;
  for (const char* s : {"A", "ab", "", "\xE1", "{", "`"}) EXPECT_FALSE(cstrletr(s)) << s;
  EXPECT_TRUE(cstrsome("x"));
  EXPECT_FALSE(cstrsome(""));
  EXPECT_TRUE(cstrnone(""));
  EXPECT_EQ(cstrlast("ab\xff"), '\xff');
  EXPECT_EQ(cstrfrst("ab"), 'a');
  // The four bytes are read lowest first as a signed 32-bit number: 00 00 00 80 is 0x80000000, the
  // smallest value.
  EXPECT_EQ(cstrword(string("\x01\0\0\0", 4)), 1);
  EXPECT_EQ(cstrword("\xff\xff\xff\xff"), -1);
  EXPECT_EQ(cstrword(string("\0\0\0\x80", 4)), INT32_MIN);
}

TEST(Cstr, PrefixSuffixAndLeadingBits) {
  EXPECT_FALSE(cstrhead("ab", "abc"));
  EXPECT_FALSE(cstrends("ab", "abc"));
  EXPECT_TRUE(cstrhead("ab", ""));
  EXPECT_TRUE(cstrends("ab", ""));
  EXPECT_TRUE(cstrhead("abc", "ab"));
  EXPECT_FALSE(cstrhead("abc", "b"));
  EXPECT_TRUE(cstrends("abc", "bc"));
  EXPECT_FALSE(cstrends("abc", "ab"));
  const string s = "\x41\xC3\xE2\xFE\xFF";
  // Counts of leading one bits: 0xE2 is 11100010, giving 3. 0xFF has no zero bit and gives 69, not
  // 8.
  const int64_t lead[] = {0, 2, 3, 7, 69};
  for (int64_t i = 0; i < 5; i++) EXPECT_EQ(cstrlead(s, i), lead[i]) << i;
  EXPECT_EQ(cstrlead(s, 5), -1);
}

TEST(Cstr, FindAndSwap) {
  EXPECT_EQ(cstrfind(0, "abc", ""), 0);
  // An empty pattern matches at the starting offset, which may equal the length of the text.
  EXPECT_EQ(cstrfind(3, "abc", ""), 3);
  EXPECT_EQ(cstrfind(0, "ab", "abc"), -1);
  EXPECT_EQ(cstrfind(1, "abab", "ab"), 2);
  EXPECT_EQ(cstrfind(3, "abab", "ab"), -1);
  EXPECT_EQ(cstrfind(0, string("x\0y", 3), string("\0y", 2)), 1);
  // Matches are taken from the left without overlap: the first two letters become b and the last a
  // stays.
  EXPECT_EQ(cstrswap("aaa", "aa", "b"), "ba");
  EXPECT_EQ(cstrswap("ab", "", "-"), "-a-b-");
  EXPECT_EQ(cstrswap("", "", "x"), "x");
  EXPECT_EQ(cstrswap("a.b.c", ".", ".."), "a..b..c");
  EXPECT_EQ(cstrswap("abc", "x", "y"), "abc");
}

TEST(Cstr, Building) {
  EXPECT_EQ(cstrtime("ab", 3), "ababab");
  EXPECT_EQ(cstrtime("ab", 0), "");
  EXPECT_EQ(cstrtime("xyz", 1), "xyz");
  EXPECT_EQ(cstrtime("", INT64_MAX), "");
  // The 2000 letters only hold the place; replace swaps them all for the 1000 copies of ab that
  // the lambda builds.
  EXPECT_EQ(cstrtime("ab", 1000), string(2000, 'a').replace(0, 2000, [] {
              string s;
              for (int k = 0; k < 1000; k++) s += "ab";
              return s;
            }()));
  EXPECT_EQ(cstrzero(5), string(5, '\0'));
  EXPECT_EQ(cstrzero(0), "");
  EXPECT_EQ(cstrzero(4097), string(4097, '\0'));
  EXPECT_EQ(cstrinit("abc"), "ab");
  EXPECT_EQ(cstrinit("a"), "");
  EXPECT_EQ(cstrrevs(string("a\0b", 3)), string("b\0a", 3));
  EXPECT_EQ(cstrrevs(""), "");
}

// googletest runs suites whose names end in DeathTest before the others. The expected messages are
// regular expressions, hence the escaped parentheses.
TEST(CstrDeathTest, Preconditions) {
  EXPECT_DEATH(cstrlast(""), "Assertion failed: s, ");
  EXPECT_DEATH(cstrfrst(""), "Assertion failed: u.size\\(\\), ");
  EXPECT_DEATH(cstrword("abc"), "Assertion failed: cstrsize\\(u\\)==4, ");
  EXPECT_DEATH(cstrword("abcde"), "Assertion failed: cstrsize\\(u\\)==4, ");
  EXPECT_DEATH(cstrfind(-1, "ab", "a"), "Assertion failed: o>=0, ");
  EXPECT_DEATH(cstrfind(3, "ab", "a"), "Assertion failed: o<=p.size\\(\\), ");
  EXPECT_DEATH(cstrlead("a", -1), "Assertion failed: i>=0, ");
  EXPECT_DEATH(cstrtime("a", -1), "Assertion failed: s>=0, ");
  EXPECT_DEATH(cstrinit(""), "Assertion failed: cstrsome\\(u\\), ");
}

}  // namespace
