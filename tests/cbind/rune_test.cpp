/*
 * Compares the character builtins with the C library over the codes its functions accept, then
 * pins down the answers outside that range. Two tables pair a builtin's name with its library
 * function, split by the kind of answer: a truth value, shown as "K" or "H", or a character code.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "call.h"
#include "cbind/rune.h"

namespace {

class Rune : public SelfOath {
 protected:
  void SetUp() override {
    SelfOath::SetUp();
    primlink(runerows);
  }
};

struct runecase {
  const char* name;
  int (*f)(int);
};
// The library promises only nonzero for true, so these results are reduced to "K" or "H" before
// they are compared.
const runecase runetests[] = {
    {"isalnum", ::isalnum}, {"isalpha", ::isalpha}, {"isblank", ::isblank}, {"isdigit", ::isdigit},
    {"isgraph", ::isgraph}, {"islower", ::islower}, {"isprint", ::isprint}, {"ispunct", ::ispunct},
    {"isspace", ::isspace}, {"isupper", ::isupper},
};
const runecase runemaps[] = {{"tolower", ::tolower}, {"toupper", ::toupper}};

// On EOF and every byte, each builtin answers what its library function does.
TEST_F(Rune, EveryByteAsTheLibrary) {
  // The library functions are defined for EOF, which is -1 here, and for 0 to 255; calling them
  // directly beyond that would be undefined.
  for (int c = -1; c <= 255; ++c) {
    for (const auto& t : runetests)
      EXPECT_EQ(valsshow(callprim(t.name, {callword(c)})), t.f(c) ? "K" : "H") << t.name << " " << c;
    for (const auto& t : runemaps)
      EXPECT_EQ(valsshow(callprim(t.name, {callword(c)})), valsshow(callword(t.f(c)))) << t.name << " " << c;
    EXPECT_EQ(valsshow(callprim("isascii", {callword(c)})), c >= 0 && c < 128 ? "K" : "H") << c;
    // Keeping the low seven bits turns 200 into 72 and -1 into 127.
    EXPECT_EQ(valsshow(callprim("toascii", {callword(c)})), std::to_string(c & 127)) << c;
  }
}

// Codes the library's tables do not cover never reach it. The int is the
// low 32 bits of the word, so 2^32 + 97 is the letter a.
TEST_F(Rune, OutsideTheTable) {
  // The expected answers are fixed here, since the library cannot be asked. 2^40 has 32 low zero
  // bits and so becomes NUL, which belongs to none of the listed classes.
  for (int64_t c : {int64_t(256), int64_t(-2), int64_t(-129), int64_t(INT32_MAX), int64_t(INT32_MIN),
                    int64_t(1) << 40}) {
    for (const auto& t : runetests) EXPECT_EQ(valsshow(callprim(t.name, {callword(c)})), "H") << t.name << c;
    // The maps give back the code unchanged but cut to an int: 256 stays 256, while 2^40 gives 0.
    for (const auto& t : runemaps)
      EXPECT_EQ(valsshow(callprim(t.name, {callword(c)})), valsshow(callword(int32_t(c)))) << t.name << c;
  }
  hand a = callword((int64_t(1) << 32) + 97);
  EXPECT_EQ(valsshow(callprim("toupper", {a})), "65");
  EXPECT_EQ(valsshow(callprim("isalpha", {a})), "K");
  EXPECT_EQ(valsshow(callprim("isascii", {a})), "K");
  EXPECT_EQ(valsshow(callprim("toascii", {callword(-1)})), "127");
  EXPECT_EQ(valsshow(callprim("isalpha", {vals("p:a")})), "Z");
  EXPECT_EQ(valsshow(callprim("toupper", {vals("r97")})), "Z");
}

}  // namespace
