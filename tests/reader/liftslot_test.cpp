/*
 * Checks liftslot, which writes a named field into the text form of a struct layout. A layout
 * starts as one unnamed pad slot as large as the struct, and each call turns part of a pad into a
 * field, keeping what is left over as smaller pads. The tests rebuild a whole table this way,
 * follow single splits and check that a field outside a pad dies.
 */
#include <gtest/gtest.h>

#include <string>

#include "reader/lift.h"

namespace {

// The members are in another order than the arguments of liftslot, which takes size and offset
// before the name.
struct slot {
  const char* name;
  int64_t size, offset;
};

std::string entry(const char* type, int64_t size, std::initializer_list<slot> fields) {
  std::string k = std::string("[") + type + "[[" + std::to_string(size) + "]]]";
  // Each call works on the text the previous one returned, so the pads shrink as fields go in.
  for (const slot& f : fields) k = liftslot(f.size, f.offset, f.name, k);
  return k;
}

// The layouts of the 64-bit Windows C library rebuild its known text.
TEST(Liftslot, RebuildsTheReferenceLayoutText) {
  // ai_addr (offset 32) goes in before ai_canonname (offset 24), yet the text lists them by
  // offset. In dirent, d_reclen ends at 10 and d_namlen starts at 16, which leaves the pad of 6;
  // d_name ends at 289 of 296, which leaves 7.
  std::string text = "[" + entry("DIR", 304, {}) +
                     entry("addrinfo", 48,
                           {{"ai_flags", 4, 0},
                            {"ai_family", 4, 4},
                            {"ai_socktype", 4, 8},
                            {"ai_protocol", 4, 12},
                            {"ai_addrlen", 8, 16},
                            {"ai_addr", 8, 32},
                            {"ai_canonname", 8, 24},
                            {"ai_next", 8, 40}}) +
                     entry("dirent", 296,
                           {{"d_ino", 4, 0},
                            {"d_off", 4, 4},
                            {"d_reclen", 2, 8},
                            {"d_namlen", 8, 16},
                            {"d_type", 4, 24},
                            {"d_name", 261, 28}}) +
                     entry("fd_set", 520, {}) + entry("size_t", 8, {}) + entry("socklen_t", 4, {}) +
                     entry("time_t", 8, {}) + "]";
  EXPECT_EQ(text,
            "[[DIR[[304]]][addrinfo[ai_flags[4]][ai_family[4]][ai_socktype[4]][ai_protocol[4]][ai_addrlen[8]][ai_"
            "canonname[8]][ai_addr[8]][ai_next[8]]][dirent[d_ino[4]][d_off[4]][d_reclen[2]][[6]][d_namlen[8]][d_"
            "type[4]][d_name[261]][[7]]][fd_set[[520]]][size_t[[8]]][socklen_t[[4]]][time_t[[8]]]]");
  EXPECT_EQ(text.size(), 284u);
}

TEST(Liftslot, SplitsPadSlots) {
  EXPECT_EQ(liftslot(4, 0, "ai_flags", "[addrinfo[[48]]]"), "[addrinfo[ai_flags[4]][[44]]]");
  // The pad covers bytes 8 to 32. A field at 16 to 24 splits it into 8 before and 8 after; the
  // next field fills the first of these exactly, so that pad disappears.
  std::string e = liftslot(8, 16, "b", "[t[a[8]][[24]]]");
  EXPECT_EQ(e, "[t[a[8]][[8]][b[8]][[8]]]");
  EXPECT_EQ(liftslot(8, 8, "c", e), "[t[a[8]][c[8]][b[8]][[8]]]");
  // Order of insertion does not matter.
  EXPECT_EQ(liftslot(8, 16, "b", liftslot(8, 8, "c", "[t[a[8]][[24]]]")), "[t[a[8]][c[8]][b[8]][[8]]]");
}

TEST(LiftslotDeath, FieldsMustFitAPadSlot) {
  // The first field would end at 12, past the 8 bytes of the pad. The second starts at 2, inside
  // the named field a, which is no pad.
  EXPECT_DEATH(liftslot(8, 4, "x", "[t[[8]]]"), "l\\+n>=i\\+h");
  EXPECT_DEATH(liftslot(2, 2, "x", "[t[a[4]][[4]]]"), "k\\[m\\+1\\]=='\\['");
}

}  // namespace
