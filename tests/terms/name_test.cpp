/*
 * Checks which texts are valid names in written and in bare form, how names are ordered, and how a
 * definition text splits into name and body. An operator is written in brackets, as "[+]", and is
 * bare without them; words and single characters look the same in both forms. Tables list accepted
 * and rejected texts side by side.
 */
#include <gtest/gtest.h>

#include <string>

#include "terms/defn.h"
#include "terms/name.h"
#include "terms/nude.h"

namespace {

// Building from a count keeps byte 0 as a string of one byte, so it is tested apart from the empty
// string.
std::string byte(int b) { return std::string(1, char(b)); }

TEST(Name, WrittenAndBareNames) {
  struct row {
    std::string s;
    bool name, nude;
  };
  const row rows[] = {
      {"abc", true, true},      {"_", true, true},       {"a_z", true, true},  {"[+]", true, false},
      {"[{]", true, false},     {"[,]", true, false},    {"[\\]", true, false}, {"A", true, true},
      {byte(0x01), true, true}, {byte(0x1F), true, true}, {byte(0x7F), true, true}, {byte(0xFF), true, true},
      {"+", false, true},       {"{", false, true},      {",", false, true},   {"?", false, true},
      {"", false, false},       {"a1", false, false},    {"aB", false, false}, {"[", false, false},
      {"]", false, false},      {"[+", false, false},    {"[a]", false, false}, {"[++]", false, false},
      {"[(]", false, false},    {"(", false, false},     {"0", false, false},  {byte(0), false, false},
      {" ", false, false},      {"AB", false, false},    {"u\xe1", false, false},
  };
  for (const row& r : rows) {
    EXPECT_EQ(namesane(r.s), r.name) << r.s;
    EXPECT_EQ(nudesane(r.s), r.nude) << r.s;
    // Whatever passes as a written name must give a valid bare name when converted.
    if (r.name) {
      EXPECT_TRUE(nudesane(namenude(r.s))) << r.s;
    }
  }
  EXPECT_EQ(namenude("[+]"), "+");
  EXPECT_EQ(namenude("[{]"), "{");
  EXPECT_EQ(namenude("abc"), "abc");
  EXPECT_EQ(namenude(byte(0xFF)), byte(0xFF));
  // The forms are not interchangeable: a bare operator is refused where a written name is needed,
  // and a bracketed one where a bare name is needed.
  EXPECT_DEATH(namenude("+"), "Assertion failed: namesane\\(name\\)");
  EXPECT_DEATH(nudemust("[+]"), "Assertion failed: nudesane\\(nude\\)");
  EXPECT_TRUE(namelthn("Z", "_"));
  // This holds only when bytes compare as unsigned; as a signed char, 0xFF would come before "a".
  EXPECT_TRUE(namelthn("a", "\xff"));
  EXPECT_TRUE(namelthn("a", "ab"));
  EXPECT_FALSE(namelthn("a", "a"));
}

TEST(Defn, HeadOfADefinitionText) {
  struct row {
    std::string text, name, body;
  };
  // The name needs a backslash after it. Blanks around it are dropped and a line break may follow
  // it, but not precede it. An empty body still makes a definition, so "ab\n\\" counts.
  const row rows[] = {
      {" ab \\x", "ab", "x"}, {"ab\n\\", "ab", ""}, {"ab x", "", ""},
      {"\\x", "", ""},        {"\nab\\x", "", ""},  {"", "", ""},
  };
  for (const row& r : rows) {
    EXPECT_EQ(defnname(r.text), r.name) << r.text;
    EXPECT_EQ(defnbody(r.text), r.body) << r.text;
    EXPECT_EQ(defnsome(r.text), !r.name.empty()) << r.text;
  }
}

}  // namespace
