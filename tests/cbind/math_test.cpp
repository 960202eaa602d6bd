/*
 * Calls the linked math builtins by name through callprim and checks what they answer. Arguments
 * are built from text by vals or from a local variable's address by calladdr. Some real answers
 * are read back with truedubl, after truesane has confirmed their kind; elsewhere the text from
 * valsshow is compared, where "Z" marks a refused argument.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "call.h"
#include "cbind/math.h"

namespace {

class Math : public SelfOath {
 protected:
  void SetUp() override {
    SelfOath::SetUp();
    primlink(mathrows);
  }
};

// Each name reaches its own function of the library.
TEST_F(Math, EachNameCallsItsFunction) {
  using one = double (*)(double);
  using two = double (*)(double, double);
  struct {
    const char* name;
    // The pointer type picks the double overload of each std function.
    one f;
  } ones[] = {
      {"acos", std::acos}, {"asin", std::asin}, {"atan", std::atan},   {"ceil", std::ceil},
      {"cos", std::cos},   {"cosh", std::cosh}, {"erf", std::erf},     {"erfc", std::erfc},
      {"exp", std::exp},   {"fabs", std::fabs}, {"floor", std::floor}, {"log", std::log},
      {"sin", std::sin},   {"sinh", std::sinh}, {"sqrt", std::sqrt},   {"tan", std::tan},
      {"tanh", std::tanh},
  };
  for (const auto& c : ones) {
    // 0.375 lies in every listed domain (acos and asin take only -1 to 1) and is exact in binary,
    // so strict equality can be asked for.
    hand r = callprim(c.name, {vals("r0.375")});
    ASSERT_TRUE(truesane(r)) << c.name;
    EXPECT_EQ(truedubl(r), c.f(0.375)) << c.name;
  }
  struct {
    const char* name;
    two f;
  } twos[] = {{"fmod", std::fmod}, {"hypot", std::hypot}, {"nextafter", std::nextafter}, {"pow", std::pow}};
  for (const auto& c : twos) {
    // Unequal arguments expose a swap: fmod(2.75, 0.5) is 0.25, but fmod(0.5, 2.75) is 0.5.
    hand r = callprim(c.name, {vals("r2.75"), vals("r0.5")});
    ASSERT_TRUE(truesane(r)) << c.name;
    EXPECT_EQ(truedubl(r), c.f(2.75, 0.5)) << c.name;
  }
}

// A leading 0 marks a negative integer, so "05" is -5. The magnitude of -2^63 is one above the
// largest int64_t and is shown as the unsigned 2^63.
TEST_F(Math, Table) {
  struct {
    const char* name;
    const char* a;
    const char* b;
    const char* want;
  } cases[] = {
      {"sqrt", "4", nullptr, "Z"},  // an integer is not a real
      {"sqrt", "r4", nullptr, "r2"},
      {"sqrt", "0012", nullptr, "Z"},
      {"fmod", "r7.5", "r2", "r1.5"},
      {"fmod", "r7.5", "2", "Z"},
      {"pow", "r2", "r10", "r1024"},
      {"ldexp", "r1", "4294967299", "r8"},  // 2^32 + 3: the exponent 3
      {"ldexp", "r1", "r3", "Z"},
      {"log", "r0", nullptr, "r-inf"},
      {"exp", "r1000", nullptr, "rinf"},
      {"abs", "05", nullptr, "5"},
      {"abs", "18446744073709551621", nullptr, "5"},  // 2^64 + 5
      {"abs", "09223372036854775808", nullptr, "9223372036854775808"},
      {"abs", "9223372036854775808", nullptr, "9223372036854775808"},  // the word -2^63
      {"abs", "r5", nullptr, "Z"},
      {"labs", "07", nullptr, "7"},
      {"labs", "09223372036854775808", nullptr, "9223372036854775808"},
      {"labs", "p:x", nullptr, "Z"},
  };
  for (const auto& c : cases) {
    hand r = c.b ? callprim(c.name, {vals(c.a), vals(c.b)}) : callprim(c.name, {vals(c.a)});
    EXPECT_EQ(valsshow(r), c.want) << c.name << " " << c.a;
  }
}

TEST_F(Math, DomainErrorsGiveTheLibrarysNaN) {
  for (const char* name : {"sqrt", "log", "acos", "asin"}) {
    hand r = callprim(name, {vals("r-2")});
    ASSERT_TRUE(truesane(r)) << name;
    // NaN compares unequal even to itself, so equality could not test it.
    EXPECT_TRUE(std::isnan(truedubl(r))) << name;
  }
}

// 8 is 0.5 * 2^4, so frexp stores the int 4; modf stores a double, and both parts of -2.25 keep
// its sign.
TEST_F(Math, SecondPartsStoredAtTheAddress) {
  int e = 0;
  EXPECT_EQ(valsshow(callprim("frexp", {vals("r8"), calladdr(&e)})), "r0.5");
  EXPECT_EQ(e, 4);
  double i = 0;
  EXPECT_EQ(valsshow(callprim("modf", {vals("r-2.25"), calladdr(&i)})), "r-0.25");
  EXPECT_EQ(i, -2.0);
  EXPECT_EQ(valsshow(callprim("modf", {vals("r-2.25"), vals("p:x")})), "Z");
}

}  // namespace
