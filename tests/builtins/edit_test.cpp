#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "terms/node.h"
#include "terms/shot.h"
#include "values/ntgr.h"
#include "vals.h"

namespace {

using Edit = PrimOath;

hand editword(uint64_t w) {
  double d;
  std::memcpy(&d, &w, sizeof d);
  return realleaf(d);
}

uint64_t editbits(const hand& r) { return trueword(r); }

TEST_F(Edit, CatsTable) {
  struct {
    const char* a;
    const char* b;
    std::string want;
  } cases[] = {
      {"1", "01", "5"},     // H then K, H
      {"1", "00", "3"},     // an integer and a dyad: H then K
      {"0", "0", "0"},
      {"K", "5", "5"},
      {"(J H K)", "(J K (J H K))", "5"},
      {"p:", "p:", "p:"},
      {"p:ab", "p:c", "p:abc"},
      {"[ab]", "([c] [d])", "[abc[d]]"},
      {"[]", "[]", "[]"},
      {"p:a", "[a]", "Z"},
      {"1", "r1", "Z"},
      {"r1", "r1", "Z"},
      {"H", "1", "Z"},
      {"1", "H", "Z"},
      {"(J H H)", "1", "Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(valsshow(valscall("cats", vals(c.a), vals(c.b))), c.want) << c.a << " " << c.b;
}

// Bit strings held in not-a-numbers: 0x7FF8... is the empty string, a "1"
// has bit 51 set above its marker at 50, a "0" bit 51 clear.
TEST_F(Edit, CatsOfNanStrings) {
  const uint64_t empty = 0x7FF8000000000000, one = 0x7FFC000000000000, zero = 0x7FF4000000000000;
  const uint64_t full = 0x7FF0000000000001;  // 51 bits
  auto cats = [](uint64_t a, uint64_t b) { return valscall("cats", editword(a), editword(b)); };
  EXPECT_EQ(editbits(cats(empty, empty)), empty);
  EXPECT_EQ(editbits(cats(empty, one)), one);
  EXPECT_EQ(editbits(cats(one, empty)), one);
  EXPECT_EQ(editbits(cats(one, zero)), 0x7FFA000000000000u);  // 1, 0, marker at 49
  EXPECT_EQ(editbits(cats(one, one)), 0x7FFE000000000000u);
  EXPECT_EQ(editbits(cats(full, empty)), full);
  EXPECT_EQ(editbits(cats(one | (uint64_t(1) << 63), zero | (uint64_t(1) << 63))), 0xFFFA000000000000u);
  EXPECT_EQ(valsshow(cats(full, one)), "Z");
  EXPECT_EQ(valsshow(cats(one, one | (uint64_t(1) << 63))), "Z");
  EXPECT_EQ(valsshow(cats(0x7FF0000000000000, empty)), "Z");  // an infinity
  EXPECT_EQ(valsshow(cats(empty, 0x3FF0000000000000)), "Z");  // 1.0
}

TEST_F(Edit, CorkTable) {
  struct {
    const char* i;
    const char* v;
    const char* x;
    std::string want;
  } cases[] = {
      {"01", "[x]", "p:abc", "p:abx"},
      {"0", "[[p]]", "p:abc", "p:\nbc"},
      {"0", "[]", "p:abc", "p:!bc"},
      {"0", "[[x]]", "p:abc", "p:!bc"},
      {"3", "[x]", "p:abc", "Z"},
      {"04", "[x]", "p:abc", "Z"},
      {"0", "K", "p:abc", "Z"},
      {"63", "H", "r-2", "r2"},
      {"64", "H", "r1", "Z"},
      {"065", "H", "r1", "Z"},
      {"064", "K", "r0", "r4.9406564584124654e-324"},
      {"01", "K", "r2", "r-2"},
      {"0", "[x]", "r1", "Z"},
      {"0", "H", "0", "Z"},
      {"0", "K", "0", "0"},
      {"0", "K", "5", "001"},  // H K H becomes K K H, a dyad
      {"3", "K", "5", "5"},   // at the end marker with K: no change
      {"3", "H", "5", "1"},   // the marker cleared: the list ends below the highest K
      {"9", "H", "5", "5"},   // beyond with H: no change
      {"5", "K", "5", "21"},  // beyond with K: K, then H up to the new element
      {"01", "K", "5", "7"},
      {"03", "K", "5", "001"},
      {"04", "K", "5", "Z"},
      {"0", "[x]", "5", "Z"},
      {"1", "[x]", "[abc]", "[a[x]c]"},
      {"02", "[x]", "[abc]", "[a[x]c]"},
      {"3", "[x]", "[abc]", "Z"},
      {"0", "[x]", "[]", "Z"},
      {"0", "p:x", "[abc]", "Z"},
      {"0", "[x]", "H", "Z"},
      {"H", "[x]", "p:abc", "Z"},
  };
  for (const auto& c : cases) {
    hand r = valscall("cork", vals(c.i), vals(c.v), vals(c.x));
    std::string shown = r.p() && shotsane(r) ? shottext(r) : valsshow(r);
    if (r.p() && shotsane(r)) shown = "[" + shown + "]";
    EXPECT_EQ(shown, c.want) << c.i << " " << c.v << " " << c.x;
  }
}

// A post that nothing but the call holds is edited in place; the count keeps
// its digits, "," above the value. One that is held elsewhere is copied.
TEST_F(Edit, InPlaceOnlyWhenUnshared) {
  hand x = crclmake(std::string(64, 'a'));
  std::string old = x.nodetext();
  EXPECT_EQ(old.substr(0, 4), "(_,)");
  hand y = x;  // a second holder
  hand t = valscall("tail", x);
  EXPECT_NE(t, x);
  EXPECT_EQ(t.nodetext(), "(Y)" + std::string(63, 'a'));
  hand c = valscall("cork", hand("0"), hand("[b]"), x);
  EXPECT_NE(c, x);
  EXPECT_EQ(x.nodetext(), old);
  y = hand("K");
  hand u = valscall("tail", x);  // this test's handle, the application, the builtin's
  EXPECT_EQ(u, x);
  EXPECT_EQ(std::string(x.s(), 67), "(,Y)" + std::string(63, 'a'));
  EXPECT_EQ(x.s()[67], 0);
  u = hand("K");
  hand v = valscall("cork", hand("01"), hand("[b]"), x);
  EXPECT_EQ(v, x);
  EXPECT_EQ(valsshow(x), "p:" + std::string(62, 'a') + "b");
  v = hand("K");
  EXPECT_EQ(valscall("tail", x), x);
  EXPECT_EQ(std::string(x.s(), 66), "(,X)" + std::string(62, 'a'));
  EXPECT_EQ(valsshow(valscall("rank", x)), "62");
  hand one = crclmake("z");
  EXPECT_EQ(valscall("tail", one), one);
  EXPECT_EQ(one.nodetext(), "(,)");
  EXPECT_EQ(valsshow(valscall("tail", one)), "Z");
  EXPECT_EQ(valsshow(valscall("tail", hand("[ab]"))), "Z");
}

TEST_F(Edit, CopyWritesTheBytes) {
  struct {
    const char* x;
    std::string want;
  } cases[] = {
      {"p:a\0b", std::string("a", 1)},
      {"[a[bc]]", "a[bc]"},
      {"([a] [b])", "a[b]"},
      {"0123", "0123"},
      {"(J K (J H 5))", "010"},
      {"K", "0"},
      {"r1", std::string("\0\0\0\0\0\0\xf0\x3f", 8)},
  };
  for (const auto& c : cases) {
    char buf[16];
    std::memset(buf, '.', sizeof buf);
    hand at = ntgrmake(int64_t(reinterpret_cast<uintptr_t>(buf)));
    EXPECT_EQ(valsshow(valscall("copy", vals(c.x), at)), "I") << c.x;
    EXPECT_EQ(std::string(buf, c.want.size() + 1), c.want + ".") << c.x;
  }
  EXPECT_EQ(valsshow(valscall("copy", hand("[]"), hand("0"))), "I");
  EXPECT_EQ(valsshow(valscall("copy", hand("H"), hand("0"))), "Z");
  EXPECT_EQ(valsshow(valscall("copy", hand("[a]"), hand("H"))), "Z");
  EXPECT_EQ(valsshow(valscall("copy", hand("H"), vals("r1"))), "Z");
}

}  // namespace
