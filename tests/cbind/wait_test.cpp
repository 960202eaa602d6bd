#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "call.h"
#include "cbind/bind.h"
#include "cbind/wait.h"
#include "terms/both.h"

namespace {

class Wait : public SelfOath {
 protected:
  void SetUp() override {
    SelfOath::SetUp();
    primlink(waitrows);
  }
};

// The unregistered bodies on their saturated applications.
hand body(primfunc f, const char* name, std::initializer_list<hand> args) {
  hand p(name);
  for (const hand& a : args) p = p(a);
  return f(p);
}
std::string show(primfunc f, std::initializer_list<hand> args) { return valsshow(body(f, "x", args)); }

TEST_F(Wait, SetsChangeOnlyForDescriptorsTheyCanHold) {
  fd_set s, before;
  std::memset(&s, 0xA5, sizeof s);
  EXPECT_EQ(show(primfdzero, {calladdr(&s)}), "I");
  for (const char* d : {"3", "3", "1023", "0"})
    EXPECT_EQ(valsshow(callprim("fd_set", {vals(d), calladdr(&s)})), "I") << d;
  EXPECT_TRUE(FD_ISSET(3, &s) && FD_ISSET(1023, &s) && FD_ISSET(0, &s));
  std::memcpy(&before, &s, sizeof s);
  // Outside the set's range, or of the wrong kind: nothing changes.
  for (const char* d : {"1024", "01", "4294967299", "p:3", "[3]"}) {
    callprim("fd_set", {vals(d), calladdr(&s)});
    show(primfdclr, {vals(d), calladdr(&s)});
    EXPECT_EQ(show(primfdisset, {vals(d), calladdr(&s)}), d[0] == 'p' || d[0] == '[' ? "Z" : "0") << d;
  }
  EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
  EXPECT_EQ(show(primfdisset, {vals("3"), calladdr(&s)}), "1");
  EXPECT_EQ(show(primfdisset, {vals("4"), calladdr(&s)}), "0");
  EXPECT_EQ(show(primfdclr, {vals("3"), calladdr(&s)}), "I");
  EXPECT_EQ(show(primfdisset, {vals("3"), calladdr(&s)}), "0");
  EXPECT_EQ(show(primfdisset, {vals("1023"), calladdr(&s)}), "1");
  show(primfdzero, {calladdr(&s)});
  for (int d : {0, 1023}) EXPECT_EQ(show(primfdisset, {ntgrmake(d), calladdr(&s)}), "0") << d;
  // The set is a bit for each descriptor it can hold; a length cell is 4 bytes.
  EXPECT_EQ(ntgrvalu(body(primfdsetbytes, "x", {})) * 8, ntgrvalu(body(primfdsetmax, "x", {})));
  EXPECT_EQ(show(primfour, {}), "4");
}

// select hands its first argument and the sets on, and leaves in them the
// descriptors that are ready.
TEST_F(Wait, SelectLeavesTheReadyDescriptors) {
  int s[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, s), 0);
  fd_set r;
  timeval now{0, 0};
  FD_ZERO(&r);
  FD_SET(s[1], &r);
  hand n = ntgrmake(s[1] + 1);
  EXPECT_EQ(show(primselect, {n, calladdr(&r), vals("0"), vals("0"), calladdr(&now)}), "0");
  EXPECT_FALSE(FD_ISSET(s[1], &r));
  ASSERT_EQ(write(s[0], "x", 1), 1);
  FD_SET(s[1], &r);
  EXPECT_EQ(show(primselect, {n, calladdr(&r), vals("0"), vals("0"), calladdr(&now)}), "1");
  EXPECT_TRUE(FD_ISSET(s[1], &r));
  // Below the first argument only: the ready descriptor is not looked at.
  EXPECT_EQ(show(primselect, {ntgrmake(s[1]), calladdr(&r), vals("0"), vals("0"), calladdr(&now)}), "0");
  close(s[0]);
  close(s[1]);
  FD_ZERO(&r);
  FD_SET(s[1], &r);
  EXPECT_EQ(show(primselect, {n, calladdr(&r), vals("0"), vals("0"), calladdr(&now)}), "01");
  EXPECT_EQ(bindkeep(), EBADF);
  EXPECT_EQ(show(primselect, {n, calladdr(&r), vals("0"), vals("0"), vals("r0")}), "Z");
}

// What the runner was handed, by the signal number.
std::string ranwith[32];
void waitrunr(const hand& handler, int32_t g) { ranwith[g] += handler.nodetext() + ";"; }

class WaitSignal : public Wait {
 protected:
  void TearDown() override {
    for (int g : {28, 23}) {
      std::signal(g, SIG_DFL);
      delete bothsigs()[g];
      bothsigs()[g] = nullptr;
      ranwith[g].clear();
    }
    bothhook(nullptr);
    Wait::TearDown();
  }
};

// A handler term waits in its slot; the signal only records that it came,
// and the term runs when the machine polls, between two steps.
TEST_F(WaitSignal, HandlersRunAtThePollNotInTheSignal) {
  bothhook(waitrunr);
  EXPECT_EQ(show(primsignal, {vals("28"), vals("hdl")}), "I");
  void (*now)(int) = std::signal(28, SIG_DFL);
  EXPECT_EQ(now, &bothsign);
  std::signal(28, now);
  ASSERT_NE(bothsigs()[28], nullptr);
  std::raise(28);
  EXPECT_EQ(ranwith[28], "");
  EXPECT_NE(bothrang, 0);
  bothpoll();
  EXPECT_EQ(ranwith[28], "hdl;");
  EXPECT_EQ(bothrang, 0);
  bothpoll();
  EXPECT_EQ(ranwith[28], "hdl;");
}

TEST_F(WaitSignal, ASecondHandlerReplacesTheFirst) {
  hand first("one");
  EXPECT_EQ(show(primsignal, {vals("23"), first}), "I");
  EXPECT_EQ(first.n->head & NODECOUNT, 2u);
  EXPECT_EQ(show(primsignal, {vals("23"), vals("two")}), "I");
  EXPECT_EQ(first.n->head & NODECOUNT, 1u);
  EXPECT_EQ(bothsigs()[23]->nodetext(), "two");
}

// "0" restores the default action for any number and leaves the table as it
// is; outside 0 to 31 another handler answers "Z" and installs nothing.
TEST_F(WaitSignal, ZeroRestoresTheDefaultAndNumbersOutsideTheTableFail) {
  EXPECT_EQ(show(primsignal, {vals("28"), vals("hdl")}), "I");
  EXPECT_EQ(show(primsignal, {vals("28"), vals("0")}), "I");
  EXPECT_EQ(std::signal(28, SIG_DFL), SIG_DFL);
  ASSERT_NE(bothsigs()[28], nullptr);
  EXPECT_EQ(bothsigs()[28]->nodetext(), "hdl");
  EXPECT_EQ(show(primsignal, {vals("99"), vals("0")}), "I");
  EXPECT_EQ(bindkeep(), EINVAL);
  for (const char* g : {"32", "01", "4294967328"}) EXPECT_EQ(show(primsignal, {vals(g), vals("hdl")}), "Z") << g;
  for (int g = 0; g < 32; ++g) EXPECT_TRUE(g == 28 || !bothsigs()[g]) << g;
  EXPECT_EQ(show(primsignal, {vals("p:28"), vals("hdl")}), "Z");
  // An application is no "0", whatever it reduces to.
  EXPECT_EQ(show(primsignal, {vals("23"), vals("(K 0)")}), "I");
  EXPECT_EQ(bothsigs()[23]->nodetext(), "");
}

}  // namespace
