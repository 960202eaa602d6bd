/*
 * Tests the layer that carries values between the interpreter and C functions. The k types test an
 * argument and take it as a C value, the f types wrap a C result as a value, and bindcall joins
 * them: it tests the arguments, calls the function and wraps what comes back, or answers "Z"
 * without a call. It also carries the error number from one binding to the next. In the integer
 * texts used here a leading 0 marks a negative number, so "01" is -1.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <string>

#include "call.h"
#include "cbind/bind.h"

namespace {

class Bind : public SelfOath {};

TEST_F(Bind, KindTests) {
  struct {
    const char* value;
    bool integer, natural, real, boolean;
  } cases[] = {
      {"5", true, true, false, false},      {"K", true, true, false, true},
      {"01", true, false, false, false},    {"(J H K)", true, true, false, false},
      {"(J K (J H K))", true, false, false, false},
      {"(J H H)", false, false, false, false},  // no literal ends the list: unreadable
      {"0012", false, false, false, false}, {"r4", false, false, true, false},
      {"p:ab", false, false, false, false}, {"[ab]", false, false, false, false},
      {"H", false, false, false, true},     {"Z", false, false, false, false},
      {"(K I)", false, false, false, false},
  };
  // The five machine kinds accept the same integers whatever their width, because size is dealt
  // with in take; knat alone turns negative ones away.
  for (const auto& c : cases) {
    hand x = vals(c.value);
    EXPECT_EQ(kint::test(x), c.integer) << c.value;
    EXPECT_EQ(kshort::test(x), c.integer) << c.value;
    EXPECT_EQ(klong::test(x), c.integer) << c.value;
    EXPECT_EQ(ksize::test(x), c.integer) << c.value;
    EXPECT_EQ(kadr::test(x), c.integer) << c.value;
    EXPECT_EQ(knat::test(x), c.natural) << c.value;
    EXPECT_EQ(kreal::test(x), c.real) << c.value;
    EXPECT_EQ(kbool::test(x), c.boolean) << c.value;
  }
}

// Every integer is taken modulo 2^64 first, then cut to its parameter.
TEST_F(Bind, IntegersWrapThenCut) {
  hand big = vals("18446744073709551621");  // 2^64 + 5
  hand low = vals("4294967393");            // 2^32 + 97
  hand neg = vals("01");
  EXPECT_EQ(kint::take(low), 97);
  EXPECT_EQ(kint::take(neg), -1);
  // 2^31 sets just the top bit of the low 32, which is the smallest int; below, 65541 is 65536 + 5
  // and leaves 5 in 16 bits.
  EXPECT_EQ(kint::take(vals("2147483648")), INT32_MIN);
  EXPECT_EQ(kshort::take(vals("65541")), 5);
  EXPECT_EQ(kshort::take(neg), 65535);
  EXPECT_EQ(ksize::take(neg), UINT64_MAX);
  EXPECT_EQ(ksize::take(big), 5u);
  EXPECT_EQ(ksize::take(vals("(J H (J K K))")), 3u);
  EXPECT_EQ(klong::take(vals("9223372036854775808")), LONG_MIN);
  EXPECT_EQ(knat::take(big), 5u);
  EXPECT_EQ(static_cast<void*>(kadr::take(neg)), reinterpret_cast<void*>(UINTPTR_MAX));
  EXPECT_EQ(static_cast<void*>(kadr::take(vals("0"))), nullptr);
  EXPECT_EQ(kreal::take(vals("r-2.5")), -2.5);
  EXPECT_TRUE(kbool::take(vals("K")));
  EXPECT_FALSE(kbool::take(vals("H")));
}

TEST_F(Bind, ResultForms) {
  EXPECT_EQ(valsshow(fint::wrap(-1)), "01");
  EXPECT_EQ(valsshow(fint::wrap(INT32_MIN)), "02147483648");
  EXPECT_EQ(valsshow(flong::wrap(LONG_MIN)), "09223372036854775808");
  // fsize shows the word as signed and fnat as unsigned, so the same 2^63 comes out negative here
  // and positive two lines down.
  EXPECT_EQ(valsshow(fsize::wrap(uint64_t(1) << 63)), "09223372036854775808");
  EXPECT_EQ(valsshow(fsize::wrap(UINT64_MAX)), "01");
  EXPECT_EQ(valsshow(fnat::wrap(uint64_t(1) << 63)), "9223372036854775808");
  EXPECT_EQ(valsshow(fnat::wrap(uint32_t(UINT32_MAX))), "4294967295");
  EXPECT_EQ(valsshow(fadr::wrap(static_cast<char*>(nullptr))), "0");
  EXPECT_EQ(valsshow(fbool::wrap(-7)), "K");
  EXPECT_EQ(valsshow(fbool::wrap(0)), "H");
  EXPECT_EQ(valsshow(freal::wrap(1.5)), "r1.5");
  EXPECT_EQ(valsshow(funit::wrap()), "I");
  EXPECT_EQ(valsshow(funit::wrap(3)), "I");
}

// A binding of three parameters that counts its calls.
int bindseen = 0;
// The text reaches C with its brackets, so for "[ab]" t[1] is 'a', which is 97. With 3 and 7
// around it the sum is 3000 + 970 + 7 = 3977, and each argument can be told from its digits.
hand bindtrio(hand p) {
  return bindcall<fsize, kint, ktext, kreal>(p, [](int a, const char* t, double d) {
    ++bindseen;
    return int64_t(a) * 1000 + int64_t(t[1]) * 10 + int64_t(d);
  });
}

TEST_F(Bind, ArgumentsInOrderAndNoCallOnAFailedTest) {
  hand f("trio");
  EXPECT_EQ(valsshow(bindtrio(f(vals("3"), vals("[ab]"), vals("r7")))), "3977");
  EXPECT_EQ(bindseen, 1);
  for (const char* bad : {"r3", "Z", "p:ab"}) {
    EXPECT_EQ(valsshow(bindtrio(f(vals(bad), vals("[ab]"), vals("r7")))), "Z") << bad;
  }
  EXPECT_EQ(valsshow(bindtrio(f(vals("3"), vals("r1"), vals("r7")))), "Z");
  EXPECT_EQ(valsshow(bindtrio(f(vals("3"), vals("[ab]"), vals("7")))), "Z");
  // Still 1: a wrong kind in the second or third place also stops the call, although the arguments
  // before it passed.
  EXPECT_EQ(bindseen, 1);
}

TEST_F(Bind, ArityZeroAndConstants) {
  hand leaf("seven");
  EXPECT_EQ(valsshow(bindcall<fint>(leaf, [] { return 7; })), "7");
  EXPECT_EQ(valsshow(bindcons(leaf, -12)), "012");
}

// What the interpreter does between two bindings never changes the error
// number that the second one starts from.
TEST_F(Bind, ErrorNumberIsWhatTheLastBindingLeft) {
  hand leaf("e");
  auto seterr = [](int e) { return [e] { errno = e; }; };
  bindcall<funit>(leaf, seterr(EDOM));
  errno = 0;
  EXPECT_EQ(valsshow(bindcall<fint>(leaf, [] { return errno; })), std::to_string(EDOM));
  // Neither this value nor the 0 above reaches the function, as bindcall puts back the number kept
  // from the last binding before it calls.
  errno = ERANGE;
  EXPECT_EQ(valsshow(bindcall<fint>(leaf, [] { return errno; })), std::to_string(EDOM));
  // The kept number outlives the test, so it is set back to 0 for those that follow.
  bindcall<funit>(leaf, seterr(0));
}

TEST_F(Bind, ACallThatComesBackFails) {
  // fnone is for functions that do not return; if one does, there is no result to wrap and the
  // process ends.
  EXPECT_DEATH(bindcall<fnone>(hand("gone"), [] {}), "the call came back");
}

}  // namespace
