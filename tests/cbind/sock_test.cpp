#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <netdb.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "call.h"
#include "cbind/bind.h"
#include "cbind/sock.h"

namespace {

class Sock : public SelfOath {
 protected:
  void SetUp() override {
    SelfOath::SetUp();
    primlink(sockrows);
  }
};

std::string show(const char* name, std::initializer_list<hand> args) { return valsshow(callprim(name, args)); }

// A connected pair of stream sockets of this process, closed on the way out.
struct sockpair {
  int s[2] = {-1, -1};
  sockpair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, s), 0); }
  ~sockpair() {
    for (int d : s)
      if (d >= 0) close(d);
  }
  // What has arrived at the second socket so far.
  std::string take() {
    char b[64];
    ssize_t n = recv(s[1], b, sizeof b, MSG_DONTWAIT);
    return n > 0 ? std::string(b, size_t(n)) : std::string();
  }
};

TEST_F(Sock, ByteOrderTakesItsWidthOfTheWord) {
  struct {
    const char* name;
    const char* arg;
    const char* want;
  } cases[] = {
      {"htons", "4660", "13330"},   {"htons", "70196", "13330"},        {"ntohs", "01", "65535"},
      {"htonl", "1", "16777216"},   {"ntohl", "01", "4294967295"},      {"htonl", "4294967297", "16777216"},
      {"ntohl", "16777216", "1"},   {"ntohs", "13330", "4660"},         {"htons", "p:a", "Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(show(c.name, {vals(c.arg)}), c.want) << c.name << " " << c.arg;
}

TEST_F(Sock, AddressesBetweenTextAndBinary) {
  unsigned char b[16];
  std::memset(b, 9, sizeof b);
  EXPECT_EQ(show("inet_pton", {vals("2"), calladdr("127.0.0.1"), calladdr(b)}), "1");
  EXPECT_EQ(std::string(b, b + 5), std::string("\x7f\0\0\x01\x09", 5));
  EXPECT_EQ(show("inet_pton", {vals("2"), calladdr("127.0.0"), calladdr(b)}), "0");
  EXPECT_EQ(show("inet_pton", {vals("12345"), calladdr("127.0.0.1"), calladdr(b)}), "01");
  EXPECT_EQ(bindkeep(), EAFNOSUPPORT);
  // Its text is an address: a post is of the wrong kind.
  EXPECT_EQ(show("inet_pton", {vals("2"), vals("p:127.0.0.1"), calladdr(b)}), "Z");
  char t[16];
  EXPECT_EQ(show("inet_ntop", {vals("2"), calladdr(b), calladdr(t), vals("16")}), valsshow(calladdr(t)));
  EXPECT_STREQ(t, "127.0.0.1");
  EXPECT_EQ(show("inet_ntop", {vals("2"), calladdr(b), calladdr(t), vals("9")}), "0");
  EXPECT_EQ(bindkeep(), ENOSPC);
  // The length is cut to a length cell: 2^32 + 16 is 16.
  EXPECT_EQ(show("inet_ntop", {vals("2"), calladdr(b), calladdr(t), vals("4294967312")}), valsshow(calladdr(t)));
}

// send reads exactly its count from the data's text, NUL bytes and brackets
// included; a count is the low 32 bits of its integer.
TEST_F(Sock, SendReadsItsCountOfTheText) {
  sockpair p;
  hand s = ntgrmake(p.s[0]);
  EXPECT_EQ(show("send", {s, crclmake(std::string("a\0b\0c", 5)), vals("5"), vals("0")}), "5");
  EXPECT_EQ(p.take(), std::string("a\0b\0c", 5));
  EXPECT_EQ(show("send", {s, vals("[abc]"), vals("5"), vals("0")}), "5");
  EXPECT_EQ(p.take(), "[abc]");
  EXPECT_EQ(show("send", {s, vals("p:xyz"), vals("4294967298"), vals("0")}), "2");
  EXPECT_EQ(p.take(), "xy");
  EXPECT_EQ(show("sendto", {s, vals("p:xyz"), vals("3"), vals("0"), vals("0"), vals("0")}), "3");
  EXPECT_EQ(p.take(), "xyz");
  // A wrong kind anywhere sends nothing.
  EXPECT_EQ(show("send", {s, vals("r1.5"), vals("3"), vals("0")}), "Z");
  EXPECT_EQ(show("send", {s, vals("p:xyz"), vals("3"), vals("H")}), "Z");
  EXPECT_EQ(show("sendto", {s, vals("p:xyz"), vals("3"), vals("0"), vals("0"), vals("p:")}), "Z");
  EXPECT_EQ(p.take(), "");
  char b[8] = {};
  EXPECT_EQ(send(p.s[1], "back", 4, 0), 4);
  EXPECT_EQ(show("recv", {s, calladdr(b), vals("8"), vals("0")}), "4");
  EXPECT_STREQ(b, "back");
  close(p.s[1]);
  p.s[1] = -1;
  EXPECT_EQ(show("recv", {s, calladdr(b), vals("8"), vals("0")}), "0");
}

// A peer that has gone makes send and sendto answer -1 with EPIPE while
// SIGPIPE keeps its default action, which would end this test.
TEST_F(Sock, SendToAClosedPeerAnswersEpipe) {
  auto before = std::signal(SIGPIPE, SIG_DFL);
  sockpair p;
  close(p.s[1]);
  p.s[1] = -1;
  hand s = ntgrmake(p.s[0]);
  EXPECT_EQ(show("send", {s, vals("p:abc"), vals("3"), vals("0")}), "01");
  EXPECT_EQ(bindkeep(), EPIPE);
  EXPECT_EQ(show("sendto", {s, vals("p:abc"), vals("3"), vals("0"), vals("0"), vals("0")}), "01");
  EXPECT_EQ(bindkeep(), EPIPE);
  EXPECT_EQ(std::signal(SIGPIPE, before), SIG_DFL);
}

TEST_F(Sock, SocketsOpenFailAndClose) {
  hand s = callprim("socket", {vals("2"), callprim("sock_stream", {}), vals("0")});
  ASSERT_GE(ntgrvalu(s), 0);
  EXPECT_EQ(show("socket", {vals("12345"), vals("1"), vals("0")}), "01");
  // Not listening: nothing to accept.
  EXPECT_EQ(show("accept", {s, vals("0"), vals("0")}), "01");
  EXPECT_EQ(bindkeep(), EINVAL);
  EXPECT_EQ(show("listen", {s, vals("p:4")}), "Z");
  EXPECT_EQ(show("closesocket", {s}), "0");
  EXPECT_EQ(show("closesocket", {s}), "01");
  EXPECT_EQ(bindkeep(), EBADF);
}

TEST_F(Sock, LookupStatusesHaveTheLibrarysTexts) {
  EXPECT_EQ(show("gai_strerror", {ntgrmake(EAI_NONAME)}), valsshow(calladdr(gai_strerror(EAI_NONAME))));
  EXPECT_EQ(show("gai_strerror", {ntgrmake(EAI_NONAME)}), show("gai_strerror", {ntgrmake(EAI_NONAME)}));
  addrinfo hints{};
  hints.ai_flags = AI_NUMERICHOST;
  addrinfo* list = nullptr;
  EXPECT_EQ(show("getaddrinfo", {calladdr("no.such.host"), vals("0"), calladdr(&hints), calladdr(&list)}),
            std::to_string(EAI_NONAME).replace(0, 1, "0"));
  EXPECT_EQ(list, nullptr);
  // The untested addresses still answer "Z" for another kind.
  EXPECT_EQ(show("getaddrinfo", {vals("p:x"), vals("0"), vals("0"), calladdr(&list)}), "Z");
  EXPECT_EQ(show("freeaddrinfo", {vals("[x]")}), "Z");
  EXPECT_EQ(show("freeaddrinfo", {vals("0")}), "I");
}

}  // namespace
