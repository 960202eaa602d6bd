/*
 * Runs the bindings of the C time functions by name and holds their answers against known dates.
 * Time values are passed by address and records come back as addresses, which record turns into
 * pointers to the library's own storage. The same few moments, chiefly the epoch and 29 February
 * 2000, go through several functions so that the answers can be checked against one another. SetUp
 * has to link the rows and fix the zone before any of this works.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "call.h"
#include "cbind/bind.h"
#include "cbind/date.h"

namespace {

class Date : public SelfOath {
 protected:
  void SetUp() override {
    SelfOath::SetUp();
    primlink(daterows);
    // With the zone fixed, localtime, ctime and mktime answer the same on any machine; tzset makes
    // the library read the new setting.
    setenv("TZ", "UTC", 1);
    tzset();
  }
};

std::string show(const char* name, std::initializer_list<hand> args) { return valsshow(callprim(name, args)); }

const std::tm* record(const hand& a) { return reinterpret_cast<const std::tm*>(uintptr_t(ntgrvalu(a))); }

TEST_F(Date, ClockAndDifferences) {
  std::time_t slot = 0;
  std::time_t before = std::time(nullptr);
  hand t = callprim("time", {vals("0")});
  hand u = callprim("time", {calladdr(&slot)});
  EXPECT_GE(ntgrvalu(t), before);
  EXPECT_LE(ntgrvalu(t), ntgrvalu(u));
  EXPECT_EQ(ntgrvalu(u), slot);
  EXPECT_EQ(show("difftime", {vals("10"), vals("4")}), "r6");
  EXPECT_EQ(show("difftime", {vals("4"), vals("10")}), "r-6");
  // The second argument wraps to -1, so the difference is 0 - (-1) = 1.
  EXPECT_EQ(show("difftime", {vals("0"), vals("18446744073709551615")}), "r1");  // the word of -1
  EXPECT_EQ(show("time_t", {}), "8");
}

// The library's records and texts for a time value, in UTC and (with the
// zone UTC) in local time; a record turns back into its time value.
TEST_F(Date, RecordsAndTexts) {
  std::time_t zero = 0, leap = 951782400;  // 2000-02-29 00:00:00
  const std::tm* g = record(callprim("gmtime", {calladdr(&zero)}));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->tm_year, 70);
  EXPECT_EQ(g->tm_mon, 0);
  EXPECT_EQ(g->tm_mday, 1);
  EXPECT_EQ(g->tm_hour, 0);
  EXPECT_EQ(g->tm_wday, 4);
  const char* a = reinterpret_cast<const char*>(uintptr_t(ntgrvalu(callprim("asctime", {calladdr(g)}))));
  EXPECT_STREQ(a, "Thu Jan  1 00:00:00 1970\n");
  const char* c = reinterpret_cast<const char*>(uintptr_t(ntgrvalu(callprim("ctime", {calladdr(&leap)}))));
  EXPECT_STREQ(c, "Tue Feb 29 00:00:00 2000\n");
  const std::tm* l = record(callprim("localtime", {calladdr(&leap)}));
  ASSERT_NE(l, nullptr);
  // Days of the year count from 0: 31 in January and 28 before this one make 59.
  EXPECT_EQ(l->tm_yday, 59);
  std::tm own;
  // mktime writes to its record, and later calls may overwrite the library's, so it gets a copy.
  std::memcpy(&own, l, sizeof own);
  EXPECT_EQ(show("mktime", {calladdr(&own)}), "951782400");
}

// mktime normalizes the whole record in place, zone field included.
TEST_F(Date, MktimeNormalizesInPlace) {
  std::tm t{};
  // Years count from 1900 and months from 0, so this is February 2000. Day 30 is one day past the
  // 29th and hour 25 adds a day and an hour, which gives 2 March, 01:00.
  t.tm_year = 100;
  t.tm_mon = 1;
  t.tm_mday = 30;  // the day after 29 February
  t.tm_hour = 25;
  EXPECT_EQ(show("mktime", {calladdr(&t)}), std::to_string(951782400 + 2 * 86400 + 3600));
  EXPECT_EQ(t.tm_mon, 2);
  EXPECT_EQ(t.tm_mday, 2);
  EXPECT_EQ(t.tm_hour, 1);
  EXPECT_EQ(t.tm_wday, 4);
  ASSERT_NE(t.tm_zone, nullptr);
  EXPECT_STREQ(t.tm_zone, "UTC");
  char buf[32];
  EXPECT_EQ(show("strftime", {calladdr(buf), vals("32"), vals("p:%Y-%m-%d %H %Z"), calladdr(&t)}), "17");
  EXPECT_STREQ(buf, "2000-03-02 01 UTC");
  // The text has 17 characters and needs an 18th byte for its end, so a buffer of 17 is too small
  // and the answer is 0.
  EXPECT_EQ(show("strftime", {calladdr(buf), vals("17"), vals("p:%Y-%m-%d %H %Z"), calladdr(&t)}), "0");
  EXPECT_EQ(show("strftime", {calladdr(buf), vals("32"), vals("[%y]"), calladdr(&t)}), "4");
  EXPECT_STREQ(buf, "[00]");
}

// Times the library cannot convert answer 0 or -1, never "Z", and leave
// the library's error number.
TEST_F(Date, FailuresAreTheLibrarys) {
  // 2^62 seconds lie more than a hundred billion years ahead, beyond what the int tm_year can
  // hold.
  std::time_t far = std::time_t(1) << 62;
  bindkeep() = 0;
  EXPECT_EQ(show("gmtime", {calladdr(&far)}), "0");
  EXPECT_EQ(bindkeep(), EOVERFLOW);
  EXPECT_EQ(show("localtime", {calladdr(&far)}), "0");
  EXPECT_EQ(show("ctime", {calladdr(&far)}), "0");
  std::tm huge{};
  huge.tm_year = 2147483647;
  // 120 months carry ten years into a year field that is already at its largest value.
  huge.tm_mon = 120;
  EXPECT_EQ(show("mktime", {calladdr(&huge)}), "01");
  bindkeep() = 0;
}

TEST_F(Date, WrongKindsAnswerZ) {
  char buf[8];
  std::tm t{};
  struct {
    const char* name;
    std::initializer_list<hand> args;
  } cases[] = {
      {"time", {vals("p:")}},
      {"difftime", {vals("r1"), vals("0")}},
      {"difftime", {vals("1"), vals("[0]")}},
      {"gmtime", {vals("Z")}},
      {"mktime", {vals("H")}},
      {"strftime", {calladdr(buf), vals("8"), vals("r1"), calladdr(&t)}},
      {"strftime", {calladdr(buf), vals("p:8"), vals("p:%Y"), calladdr(&t)}},
      {"strftime", {calladdr(buf), vals("8"), vals("p:%Y"), vals("p:")}},
  };
  for (const auto& c : cases) EXPECT_EQ(show(c.name, c.args), "Z") << c.name;
}

}  // namespace
