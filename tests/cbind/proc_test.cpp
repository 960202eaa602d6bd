/*
 * Checks the process builtins against the same library calls made directly. Calls that end the
 * process run inside EXPECT_EXIT, whose child dies in the test's place; the refused ones run in
 * the test process itself, so one that took effect could end the whole run.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "call.h"
#include "cbind/proc.h"

namespace {

class Proc : public SelfOath {
 protected:
  void SetUp() override {
    SelfOath::SetUp();
    primlink(procrows);
  }
};

// A wrong kind answers "Z" and has no effect: the process goes on.
TEST_F(Proc, WrongKindsAnswerZ) {
  struct {
    const char* name;
    const char* arg;
  } cases[] = {{"exit", "p:3"},  {"exit", "r3"},   {"exit", "Z"},   {"assert", "5"},
               {"assert", "Z"},  {"srand", "[7]"}, {"raise", "r15"}, {"system", "r1"},
               {"getenv", "H"}};
  for (const auto& c : cases) EXPECT_EQ(valsshow(callprim(c.name, {vals(c.arg)})), "Z") << c.name << " " << c.arg;
  EXPECT_EQ(valsshow(callprim("assert", {vals("K")})), "I");
  // Signal 0 delivers nothing, so raise just reports success.
  EXPECT_EQ(valsshow(callprim("raise", {vals("0")})), "0");
}

TEST_F(Proc, EnvironmentAndRandomNumbers) {
  ASSERT_EQ(setenv("VELKPROC", "on", 1), 0);
  unsetenv("VELKNONE");
  // Addresses are compared, not texts: the builtin must hand back the library's own pointer.
  EXPECT_EQ(valsshow(callprim("getenv", {vals("p:VELKPROC")})), valsshow(calladdr(std::getenv("VELKPROC"))));
  EXPECT_EQ(valsshow(callprim("getenv", {vals("p:VELKNONE")})), "0");
  EXPECT_EQ(valsshow(callprim("rand_max", {})), std::to_string(RAND_MAX));
  EXPECT_EQ(valsshow(callprim("srand", {vals("4294967301")})), "I");  // 2^32 + 5
  std::string first = valsshow(callprim("rand", {}));
  // Seeding again with 5, the low 32 bits of 2^32 + 5, replays the sequence from its first number.
  std::srand(5);
  EXPECT_EQ(first, std::to_string(std::rand()));
}

TEST_F(Proc, EndingTheProcess) {
  // 2^32 + 3 is cut to the int 3.
  EXPECT_EXIT(callprim("exit", {vals("4294967299")}), ::testing::ExitedWithCode(3), "");
  EXPECT_EXIT(callprim("abort", {}), ::testing::KilledBySignal(SIGABRT), "");
  EXPECT_EXIT(callprim("assert", {vals("H")}), ::testing::KilledBySignal(SIGABRT),
              "l:224: Assertion `coolbool\\(a\\)' failed");
}

}  // namespace
