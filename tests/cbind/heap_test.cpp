#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "call.h"
#include "cbind/heap.h"

namespace {

class Heap : public SelfOath {
 protected:
  void SetUp() override {
    SelfOath::SetUp();
    primlink(heaprows);
  }
};

// Each store writes its width at an odd address and nothing beyond; each
// load reads its width, signed or not.
TEST_F(Heap, StoresAndLoadsByWidth) {
  struct {
    const char* store;
    const char* value;
    int width;
    const char* load;
    const char* want;
  } cases[] = {
      {"setx", "300", 1, "getx", "44"},     {"setx", "200", 1, "gety", "056"},
      {"setx", "200", 1, "getx", "200"},    {"sett", "01", 2, "gett", "65535"},
      {"sett", "01", 2, "getv", "01"},      {"sett", "98305", 2, "getv", "032767"},
      {"setu", "4294967303", 4, "getu", "7"}, {"setu", "02", 4, "getu", "4294967294"},
      {"setu", "02", 4, "gets", "02"},      {"setw", "01", 8, "getw", "01"},
      {"setw", "01", 8, "getz", "01"},      {"setw", "9223372036854775808", 8, "getw", "09223372036854775808"},
  };
  for (const auto& c : cases) {
    unsigned char b[16];
    std::memset(b, 0xAA, sizeof b);
    EXPECT_EQ(valsshow(callprim(c.store, {calladdr(b + 1), vals(c.value)})), "I") << c.store;
    EXPECT_EQ(b[0], 0xAA) << c.store;
    EXPECT_EQ(b[1 + c.width], 0xAA) << c.store;
    EXPECT_EQ(valsshow(callprim(c.load, {calladdr(b + 1)})), c.want) << c.store << " " << c.load;
  }
  unsigned char w[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(valsshow(callprim("getw", {calladdr(w)})), "578437695752307201");  // little-endian
}

// An address or value of another kind, and a negative address, answer "Z"
// and touch no memory; so does a negative count for bzero.
TEST_F(Heap, GuardsAnswerZ) {
  unsigned char b[4] = {9, 9, 9, 9};
  for (const char* bad : {"01", "p:ab", "[ab]", "r1", "Z"}) {
    EXPECT_EQ(valsshow(callprim("getx", {vals(bad)})), "Z") << bad;
    EXPECT_EQ(valsshow(callprim("setx", {vals(bad), vals("1")})), "Z") << bad;
    EXPECT_EQ(valsshow(callprim("free", {vals(bad == std::string("01") ? "p:x" : bad)})), "Z") << bad;
  }
  EXPECT_EQ(valsshow(callprim("setx", {calladdr(b), vals("p:a")})), "Z");
  EXPECT_EQ(valsshow(callprim("bzero", {calladdr(b), vals("01")})), "Z");
  EXPECT_EQ(valsshow(callprim("memset", {calladdr(b), vals("0"), vals("r4")})), "Z");
  EXPECT_EQ(valsshow(callprim("memcpy", {calladdr(b), calladdr(b + 2), vals("p:x")})), "Z");
  EXPECT_EQ(std::string(b, b + 4), std::string(4, 9));
  EXPECT_EQ(valsshow(callprim("bzero", {calladdr(b), vals("0")})), "I");
  EXPECT_EQ(valsshow(callprim("bzero", {calladdr(b + 1), vals("2")})), "I");
  EXPECT_EQ(std::string(b, b + 4), std::string("\x09\0\0\x09", 4));
}

// bzero's count is the word of its integer, taken modulo 2^64 like every
// other: a word from 2^63 up is a count below 0.
TEST_F(Heap, BzeroCountsTheWord) {
  unsigned char b[4] = {9, 9, 9, 9};
  EXPECT_EQ(valsshow(callprim("bzero", {calladdr(b), vals("018446744073709551614")})), "I");  // 2 - 2^64
  EXPECT_EQ(std::string(b, b + 4), std::string("\0\0\x09\x09", 4));
  for (const char* big : {"9223372036854775808", "18446744073709551615"}) {
    EXPECT_EQ(valsshow(callprim("bzero", {calladdr(b + 2), vals(big)})), "Z") << big;
  }
  EXPECT_EQ(std::string(b, b + 4), std::string("\0\0\x09\x09", 4));
}

}  // namespace
