#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "call.h"
#include "cbind/bind.h"
#include "cbind/fail.h"
#include "cbind/yarn.h"

namespace {

class Fail : public SelfOath {
 protected:
  void SetUp() override {
    SelfOath::SetUp();
    primlink(failrows);
    primlink(yarnrows);
  }
};

std::string show(const char* name, std::initializer_list<hand> args) { return valsshow(callprim(name, args)); }

// errno reads what the last library call left, through whatever the
// interpreter does in between, and no binding resets it.
TEST_F(Fail, ErrnoIsWhatTheLastCallLeft) {
  bindkeep() = 0;
  EXPECT_EQ(show("errno", {}), "0");
  show("strtol", {vals("p:99999999999999999999"), vals("0"), vals("10")});
  errno = EINTR;
  EXPECT_EQ(show("errno", {}), std::to_string(ERANGE));
  show("strlen", {vals("p:abc")});
  EXPECT_EQ(show("errno", {}), std::to_string(ERANGE));
  bindkeep() = 0;
}

TEST_F(Fail, Messages) {
  // The library's text lasts until its next call: an unknown number's text
  // is made anew each time.
  for (int e : {ENOMEM, EINVAL, 0, 9999}) {
    hand m = callprim("strerror", {ntgrmake(e)});
    std::string text = reinterpret_cast<const char*>(uintptr_t(ntgrvalu(m)));
    EXPECT_EQ(text, std::strerror(e)) << e;
  }
  EXPECT_EQ(show("strerror", {vals("p:12")}), "Z");
  EXPECT_EQ(show("strerror", {vals("[12]")}), "Z");
}

}  // namespace
