// The length-prefixed records of lift.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bytes/long.h"
#include "reader/lift.h"

namespace {

// The bit sequence of the bits 1, 0, 1 and the empty one.
const std::string bits = "\x0d";
// 0x0d is 1101 in binary, a top 1 over the three bits 101; here that top 1 stands over nothing, so
// even the empty sequence takes one byte.
const std::string none = "\x01";

TEST(LiftRecord, FieldsReadBack) {
  std::string r = liftmake(5, "ab", "", bits);
  // The number takes four bytes, lowest first. Each text follows a length byte of 32 plus its
  // size: the quote is 34 for "ab", the space is 32 for the empty text. The bits run to the end.
  EXPECT_EQ(r, std::string("\x05\0\0\0", 4) + "\"ab " + bits);
  EXPECT_EQ(liftnumb(r), 5);
  EXPECT_EQ(liftfrst(r), "ab");
  EXPECT_EQ(liftscnd(r), "");
  EXPECT_EQ(liftthrd(r), bits);

  std::string a(63, 'a'), b(63, 'b');
  // The largest number and the longest texts allowed. The length bytes are 32 + 63 = 95, and the
  // second one sits at 4 + 1 + 63 = 68.
  r = liftmake((1 << 30) - 1, a, b, std::string("\x80\x81\x02", 3));
  EXPECT_EQ(uint8_t(r[4]), 95);
  EXPECT_EQ(uint8_t(r[68]), 95);
  EXPECT_EQ(liftnumb(r), (1 << 30) - 1);
  EXPECT_EQ(liftfrst(r), a);
  EXPECT_EQ(liftscnd(r), b);
  EXPECT_EQ(liftthrd(r), "\x80\x81\x02");

  r = liftmake(0, "", "xyz", none);
  EXPECT_EQ(r.substr(0, 4), longbyts(0));
  EXPECT_EQ(liftfrst(r), "");
  EXPECT_EQ(liftscnd(r), "xyz");
  EXPECT_EQ(liftthrd(r), none);
}

TEST(LiftRecordDeathTest, BrokenLimits) {
  std::string t64(64, 't');
  EXPECT_DEATH(liftmake(5, t64, "", bits), "Assertion failed: termsane\\(t\\), ");
  EXPECT_DEATH(liftmake(5, "", t64, bits), "Assertion failed: termsane\\(t\\), ");
  EXPECT_DEATH(liftmake(-1, "", "", bits), "Assertion failed: addrsane\\(u\\), ");
  EXPECT_DEATH(liftmake(1 << 30, "", "", bits), "Assertion failed: addrsane\\(u\\), ");
  EXPECT_DEATH(liftmake(5, "", "", ""), "Assertion failed: bitssane\\(u\\), ");
  EXPECT_DEATH(liftmake(5, "", "", std::string("\x01\0", 2)), "Assertion failed: bitssane\\(u\\), ");
  // The shortest record has seven bytes: four for the number, two length bytes and one byte of
  // bits. Six are too few.
  EXPECT_DEATH(liftnumb("123456"), "Assertion failed: cstrsize\\(u\\)>6, ");
}

// A record cut short or with a length byte that points past its end stops at
// an assertion instead of reading beyond it.
TEST(LiftRecordDeathTest, ReadersStayInsideTheRecord) {
  // The record has 11 bytes: the first text fills 5 and 6, the second 8 and 9. Six bytes cut "ab"
  // in half, and eight end right after the second length byte. Further down, 0x7f claims 95
  // characters where none follow, and 0x01 lies below 32, the length byte of an empty text.
  std::string r = liftmake(5, "ab", "cd", bits);
  EXPECT_DEATH(liftfrst(r.substr(0, 6)), "Assertion failed: ");
  EXPECT_DEATH(liftscnd(r.substr(0, 8)), "Assertion failed: ");
  EXPECT_DEATH(liftthrd(std::string("\x05\0\0\0\x7f", 5)), "Assertion failed: ");
  EXPECT_DEATH(liftscnd(std::string("\x05\0\0\0\x01xyz", 8)), "Assertion failed: ");
}

}  // namespace
