#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bytes/mail.h"

namespace {

const std::string E = "\x1b";

// The units of a valid text, walked with mailhead and mailtail.
std::vector<std::string> units(std::string u) {
  std::vector<std::string> out;
  while (!u.empty()) {
    out.push_back(mailhead(u));
    u = mailtail(u);
  }
  return out;
}

using list = std::vector<std::string>;

TEST(Mail, ValidTextsAndTheirUnits) {
  struct { std::string text; list units; } rows[] = {
      {"", {}},
      {"ab", {"a", "b"}},
      {E + "[1;31m", {E + "[1;31m"}},
      {E + "[12;1Hx", {E + "[12;1H", "x"}},
      {E + "[5~", {E + "[5~"}},
      {E + "[\n", {E + "[\n"}},
      {E + "rab", {E + "r", "a", "b"}},
      {E + E, {E + E}},
      {"ab" + E + "[0m", {"a", "b", E + "[0m"}},
      // UTF-8: a whole sequence, one cut short by a byte that does not
      // continue it, a continuation byte and a byte from 0xF8 up alone.
      {"\xc3\xa9", {"\xc3\xa9"}},
      {"\xc3" "a", {"\xc3", "a"}},
      {"\x80x", {"\x80", "x"}},
      {"\xf8\xff", {"\xf8", "\xff"}},
      {"\xf0\x9f\x98\x80!", {"\xf0\x9f\x98\x80", "!"}},
      {"\xe2\x82" "a", {"\xe2\x82", "a"}},
      // ESC before a byte from 0x80 up: the shortest valid run after it.
      {E + "\xc3\xa9x", {E + "\xc3\xa9", "x"}},
      {E + "\x80\x80", {E + "\x80", "\x80"}},
      {E + "\xe2" "ab", {E + "\xe2" "a", "b"}},
      {E + "\xc3" + E + "\xc3" + E + "\x80", {E + "\xc3" + E + "\xc3" + E + "\x80"}},
      // A CSI escape ends before a byte from 0x80 up.
      {E + "[1\xc3\xa9", {E + "[1", "\xc3\xa9"}},
  };
  for (auto& r : rows) {
    EXPECT_TRUE(mailsane(r.text)) << r.text;
    EXPECT_EQ(units(r.text), r.units) << r.text;
    if (r.units.empty()) continue;
    EXPECT_EQ(maillast(r.text), r.units.back()) << r.text;
    EXPECT_EQ(mailinit(r.text) + r.units.back(), r.text) << r.text;
  }
}

TEST(Mail, InvalidTexts) {
  for (std::string u : {E, E + "[", E + "[1;31", std::string("\xc3"), "ab" + E, std::string("\xe2\x82"),
                        E + "\xc3", E + "\xe2" "a" + E, E + "\xc3" + E + "\xc3", E + "[1\xc3"})
    EXPECT_FALSE(mailsane(u)) << u;
}

TEST(Mail, LastAndInit) {
  EXPECT_EQ(maillast("ab" + E + "[0m"), E + "[0m");
  EXPECT_EQ(mailinit("ab" + E + "[0m"), "ab");
  EXPECT_EQ(maillast("a"), "a");
  EXPECT_EQ(mailinit("a"), "");
  EXPECT_TRUE(mailasci('\x7f'));
  EXPECT_TRUE(mailasci('\x1b'));
  EXPECT_FALSE(mailasci('\x80'));
}

TEST(MailDeathTest, BrokenPreconditions) {
  EXPECT_DEATH(mailhead(""), "Assertion failed: u!=\"\", ");
  EXPECT_DEATH(mailtail(""), "Assertion failed: u!=\"\", ");
  EXPECT_DEATH(maillast(""), "Assertion failed: u!=\"\", ");
  EXPECT_DEATH(mailinit(""), "Assertion failed: u.size\\(\\), ");
  EXPECT_DEATH(mailhead(E), "Assertion failed: mailsane\\(u\\), ");
  EXPECT_DEATH(mailtail("a" + E + "["), "Assertion failed: mailsane\\(u\\), ");
  EXPECT_DEATH(maillast("\xc3"), "Assertion failed: mailsane\\(u\\), ");
  EXPECT_DEATH(mailinit(E), "Assertion failed: mailsane\\(u\\), ");
  EXPECT_DEATH(mailmust(E), "Assertion failed: mailsane\\(u\\), ");
}

// The validity scan as written, an ESC before a byte from 0x80 up trying every
// run after it from the shortest: the reference for the one-pass scan.
bool refsane(const std::string& u) {
  size_t i = 0, n = u.size();
  while (i < n) {
    unsigned char b = uint8_t(u[i]);
    if (b >= 0x80) {
      int lead = 0;
      while (lead < 8 && (b & (0x80 >> lead))) lead++;
      if (lead == 1 || lead >= 5) {
        i++;
        continue;
      }
      size_t j = 1;
      for (; j < size_t(lead); j++) {
        if (i + j >= n) return false;
        if (uint8_t(u[i + j]) < 0x80 || uint8_t(u[i + j]) > 0xBF) break;
      }
      i += j;
    } else if (b == 0x1b) {
      if (i + 1 >= n) return false;
      unsigned char c = uint8_t(u[i + 1]);
      if (c >= 0x80) {
        size_t len = 1;
        while (i + 1 + len <= n && !refsane(u.substr(i + 1, len))) len++;
        if (i + 1 + len > n) return false;
        i += 1 + len;
      } else if (c != '[') {
        i += 2;
      } else {
        if (i + 2 >= n) return false;
        size_t k = i + 2;
        while (k < n && u[k] >= 0x30 && u[k] <= 0x3f) k++;
        while (k < n && u[k] >= 0x20 && u[k] <= 0x2f) k++;
        if (k == n) return false;
        i = uint8_t(u[k]) >= 0x80 ? k : k + 1;
      }
    } else {
      i++;
    }
  }
  return true;
}

// Random texts over bytes that meet every rule: the scan agrees with the
// reference, and a valid text's tail is valid again, so walking it with
// mailtail never fails.
TEST(Mail, OnePassScanAgreesWithTheDefinition) {
  const unsigned char alphabet[] = {0x1b, '[', '1', ' ', 'm', 0x80, 0xbf, 0xc3, 0xe2, 0xf0, 0xf8};
  std::mt19937 gen(7);
  int valid = 0;
  for (int round = 0; round < 40000; round++) {
    std::string u;
    size_t n = gen() % 9;
    for (size_t i = 0; i < n; i++) u += char(alphabet[gen() % sizeof alphabet]);
    ASSERT_EQ(mailsane(u), refsane(u)) << testing::PrintToString(u);
    if (!mailsane(u) || u.empty()) continue;
    valid++;
    ASSERT_TRUE(mailsane(mailtail(u))) << testing::PrintToString(u);
    ASSERT_EQ(mailhead(u) + mailtail(u), u);
  }
  EXPECT_GT(valid, 5000);
}

}  // namespace
