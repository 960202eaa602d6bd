#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "builtins/text.h"
#include "call.h"
#include "cbind/bind.h"
#include "cbind/yarn.h"

namespace {

class Yarn : public SelfOath {
 protected:
  void SetUp() override {
    SelfOath::SetUp();
    primlink(yarnrows);
  }
};

std::string show(const char* name, std::initializer_list<hand> args) { return valsshow(callprim(name, args)); }

// The sign of an integer as shown ("03" is -3): "-", "0" or "+".
std::string sign(const std::string& v) { return v == "0" ? "0" : v[0] == '0' ? "-" : "+"; }

// Texts are posts (their bytes, to the first NUL), zits (the bracket text)
// or addresses; the answers take their result forms. A comparison's want
// of "-" or "+" is only its sign, the library's own business beyond it.
TEST_F(Yarn, MeasuringComparingParsing) {
  const char* cstr = "hello";
  struct {
    const char* name;
    std::initializer_list<const char*> args;
    const char* want;
  } cases[] = {
      {"strlen", {"p:abc"}, "3"},
      {"strlen", {"[abc]"}, "5"},
      {"strlen", {"[a[bc]]"}, "7"},
      {"strnlen", {"p:abcdef", "4"}, "4"},
      {"strnlen", {"p:ab", "01"}, "2"},  // the count is the whole word
      {"strcasecmp", {"p:ABC", "p:abc"}, "0"},
      {"strcasecmp", {"p:abc", "[abc]"}, "+"},
      {"strcmp", {"p:abc", "p:abd"}, "-"},
      {"strcmp", {"p:abc", "p:abc"}, "0"},
      {"strcmp", {"p:ab", "p:a"}, "+"},
      {"strncmp", {"p:abcx", "p:abcy", "3"}, "0"},
      {"strncasecmp", {"p:ABCx", "p:abcy", "3"}, "0"},
      {"strspn", {"p:aabxa", "p:ab"}, "3"},
      {"atoi", {"p:12abc"}, "12"},
      {"atoi", {"p:abc"}, "0"},
      {"atoi", {"p:4294967297"}, "1"},  // an int: the low 32 bits here
      {"atol", {"p:-1099511627776"}, "01099511627776"},
      {"atof", {"p:2.5e1x"}, "r25"},
      {"atof", {"p:x"}, "r0"},
      {"strtol", {"p:ff", "0", "16"}, "255"},
      {"strtol", {"p: -0x1F", "0", "0"}, "031"},
      {"strtol", {"p:777", "0", "8"}, "511"},
      {"strtol", {"p:9223372036854775807", "0", "10"}, "9223372036854775807"},
      {"strtol", {"p:99999999999999999999", "0", "10"}, "9223372036854775807"},
      {"strtol", {"p:-99999999999999999999", "0", "10"}, "09223372036854775808"},
      {"strtoul", {"p:-1", "0", "10"}, "18446744073709551615"},
      {"strtoul", {"p:ffffffffffffffff", "0", "16"}, "18446744073709551615"},
      {"strtoul", {"p:99999999999999999999", "0", "10"}, "18446744073709551615"},
      {"strtoul", {"p:12", "0", "4294967306"}, "12"},  // the base is an int: 2^32 + 10 is 10
  };
  for (const auto& c : cases) {
    hand p(c.name);
    for (const char* a : c.args) p = p(vals(a));
    std::string got = valsshow(primtabl().find(c.name)->second.func(p));
    std::string want = c.want;
    EXPECT_EQ(want == "-" || want == "+" ? sign(got) : got, want) << c.name << " " << *c.args.begin();
  }
  EXPECT_EQ(show("strlen", {calladdr(cstr)}), "5");
  EXPECT_EQ(show("strlen", {vals("p:ab")}), "2");
  EXPECT_EQ(show("strlen", {crclmake(std::string("ab\0cd", 5))}), "2");  // to the first NUL
}

// strtol and strtoul clamp and set the range error, which the error number
// that bindings see keeps; a number in range leaves it alone.
TEST_F(Yarn, OverflowSetsTheRangeError) {
  bindkeep() = 0;
  EXPECT_EQ(show("strtol", {vals("p:123"), vals("0"), vals("10")}), "123");
  EXPECT_EQ(bindkeep(), 0);
  show("strtol", {vals("p:9223372036854775808"), vals("0"), vals("10")});
  EXPECT_EQ(bindkeep(), ERANGE);
  bindkeep() = 0;
  show("strtoul", {vals("p:18446744073709551616"), vals("0"), vals("10")});
  EXPECT_EQ(bindkeep(), ERANGE);
  bindkeep() = 0;
}

// The end pointer is stored as 8 bytes at the slot, pointing into the text
// that was given; the slot 0 stores nothing.
TEST_F(Yarn, EndPointers) {
  char text[] = "  42.5rest";
  char buf[] = "0x7fz";
  unsigned char slot[9];
  std::memset(slot, 0, sizeof slot);
  EXPECT_EQ(show("strtod", {calladdr(text), calladdr(slot + 1)}), "r42.5");  // an odd slot too
  char* end;
  std::memcpy(&end, slot + 1, sizeof end);
  EXPECT_EQ(end, text + 6);
  EXPECT_EQ(show("strtol", {calladdr(buf), calladdr(slot), vals("16")}), "127");
  std::memcpy(&end, slot, sizeof end);
  EXPECT_EQ(end, buf + 4);
  EXPECT_EQ(show("strtoul", {calladdr(buf), calladdr(slot), vals("10")}), "0");
  std::memcpy(&end, slot, sizeof end);
  EXPECT_EQ(end, buf + 1);  // "0" then the x, which base 10 does not take
  hand post = vals("p:17 left");
  const char* bytes = textcstr(post).text;
  EXPECT_EQ(show("strtol", {post, calladdr(slot), vals("10")}), "17");
  std::memcpy(&end, slot, sizeof end);
  EXPECT_EQ(end, bytes + 2);
  EXPECT_EQ(show("strtod", {vals("p:1.5"), vals("0")}), "r1.5");
}

// A search answers an address inside the text's own bytes, or 0.
TEST_F(Yarn, SearchesPointIntoTheText) {
  hand post = vals("p:abcabc");
  const char* b = textcstr(post).text;
  auto at = [&](int k) { return valsshow(calladdr(b + k)); };
  EXPECT_EQ(show("strchr", {post, vals("99")}), at(2));
  EXPECT_EQ(show("strchr", {post, vals("4294967395")}), at(2));  // 2^32 + 99: the low 32 bits
  EXPECT_EQ(show("strchr", {post, vals("0")}), at(6));          // the NUL that ends it
  EXPECT_EQ(show("strchr", {post, vals("120")}), "0");
  EXPECT_EQ(show("strrchr", {post, vals("98")}), at(4));
  EXPECT_EQ(show("strrchr", {post, vals("120")}), "0");
  EXPECT_EQ(show("strpbrk", {post, vals("p:xc")}), at(2));
  EXPECT_EQ(show("strpbrk", {post, vals("p:xyz")}), "0");
  EXPECT_EQ(show("strstr", {post, vals("p:ca")}), at(2));
  EXPECT_EQ(show("strstr", {post, vals("p:")}), at(0));
  EXPECT_EQ(show("strstr", {post, vals("p:cb")}), "0");
  hand zits = vals("[abc]");
  const char* z = textcstr(zits).text;
  EXPECT_EQ(show("strchr", {zits, vals("93")}), valsshow(calladdr(z + 4)));  // its closing bracket
}

// Copies and joins write into the program's memory and answer the
// destination; a post is no destination, and nothing is written then.
TEST_F(Yarn, CopiesAndJoins) {
  char buf[16];
  std::memset(buf, '#', sizeof buf);
  EXPECT_EQ(show("strcpy", {calladdr(buf), vals("p:abc")}), valsshow(calladdr(buf)));
  EXPECT_EQ(std::string(buf, 5), std::string("abc\0#", 5));
  EXPECT_EQ(show("strcat", {calladdr(buf), vals("[d]")}), valsshow(calladdr(buf)));
  EXPECT_STREQ(buf, "abc[d]");
  EXPECT_EQ(show("strncat", {calladdr(buf), calladdr("xyz"), vals("2")}), valsshow(calladdr(buf)));
  EXPECT_STREQ(buf, "abc[d]xy");
  char pad[6];
  std::memset(pad, '#', sizeof pad);
  EXPECT_EQ(show("strncpy", {calladdr(pad), calladdr("ab"), vals("5")}), valsshow(calladdr(pad)));
  EXPECT_EQ(std::string(pad, 6), std::string("ab\0\0\0#", 6));
  EXPECT_EQ(show("strcpy", {vals("p:xxxxxx"), vals("p:abc")}), "Z");
  EXPECT_EQ(show("strncpy", {calladdr(pad), vals("p:ab"), vals("2")}), "Z");  // the source is an address
  EXPECT_EQ(show("strcat", {calladdr(buf), vals("r1")}), "Z");
  EXPECT_STREQ(buf, "abc[d]xy");
  hand d = callprim("strdup", {vals("p:copy")});
  char* c = reinterpret_cast<char*>(uintptr_t(ntgrvalu(d)));
  EXPECT_STREQ(c, "copy");
  std::free(c);
}

// Tokens of a string in the program's memory, the delimiters cut to NUL
// bytes; each string keeps its own position in its slot.
TEST_F(Yarn, Tokens) {
  char one[] = ",ab,,c;d";
  char two[] = "x y";
  unsigned char slot[8] = {0};
  EXPECT_EQ(show("strtok", {calladdr(one), vals("p:,;")}), valsshow(calladdr(one + 1)));
  EXPECT_EQ(show("strtok_r", {calladdr(two), vals("p: "), calladdr(slot)}), valsshow(calladdr(two)));
  EXPECT_EQ(show("strtok", {vals("0"), vals("p:,;")}), valsshow(calladdr(one + 5)));
  EXPECT_EQ(show("strtok_r", {vals("0"), vals("p: "), calladdr(slot)}), valsshow(calladdr(two + 2)));
  EXPECT_EQ(show("strtok", {vals("0"), vals("[,;]")}), valsshow(calladdr(one + 7)));
  EXPECT_EQ(show("strtok", {vals("0"), vals("p:,;")}), "0");
  EXPECT_EQ(show("strtok_r", {vals("0"), vals("p: "), calladdr(slot)}), "0");
  EXPECT_EQ(std::string(one, sizeof one), std::string(",ab\0,c\0d", sizeof one));
  unsigned char empty[8] = {0};  // no string given before: no token
  EXPECT_EQ(show("strtok_r", {vals("0"), vals("p:,"), calladdr(empty)}), "0");
}

// The first argument of the wrong kind answers "Z" whatever follows; so
// does a later one, and nothing is called.
TEST_F(Yarn, WrongKindsAnswerZ) {
  struct {
    const char* name;
    std::initializer_list<const char*> args;
  } cases[] = {
      {"strlen", {"r1"}},           {"strlen", {"Z"}},
      {"strlen", {"H"}},            {"strlen", {"0012"}},
      {"atoi", {"(K I)"}},          {"strcmp", {"Z", "p:a"}},
      {"strcmp", {"p:a", "r1"}},    {"strchr", {"p:a", "p:a"}},
      {"strnlen", {"p:a", "r2"}},   {"strncmp", {"p:a", "p:a", "p:3"}},
      {"strtol", {"p:1", "p:", "10"}}, {"strtol", {"p:1", "0", "r10"}},
      {"strtoul", {"p:1", "0", "[a]"}}, {"strtod", {"p:1", "r0"}},
      {"strtok", {"p:a b", "p: "}}, {"strtok_r", {"0", "p: ", "p:"}},
      {"strdup", {"I"}},            {"strncat", {"0", "0", "Z"}},
  };
  for (const auto& c : cases) {
    hand p(c.name);
    for (const char* a : c.args) p = p(vals(a));
    EXPECT_EQ(valsshow(primtabl().find(c.name)->second.func(p)), "Z") << c.name;
  }
}

}  // namespace
