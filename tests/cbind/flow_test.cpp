/*
 * Calls the bindings of the C stream, file and descriptor functions by name and compares the texts
 * of their answers. Streams, buffers and descriptors travel as integers, so what fopen or fdopen
 * answers can be handed straight to the next call. Two kinds of failure are kept apart: "Z" for an
 * argument of the wrong kind, where nothing is called, and the function's own failure value, whose
 * error number is then read from bindkeep. Temporary files, folders and pipes give the tests real
 * targets.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "call.h"
#include "cbind/bind.h"
#include "cbind/flow.h"

namespace {

class Flow : public SelfOath {
 protected:
  void SetUp() override {
    SelfOath::SetUp();
    primlink(flowrows);
  }
};

std::string flowshow(const char* name, std::initializer_list<hand> args) { return valsshow(callprim(name, args)); }

// The null stream reaches no library function, which would crash on it: each
// binding answers its function's failure value and sets EFAULT.
TEST_F(Flow, NullStreamsAnswerTheFailureValue) {
  // The "x" shows at the end that neither fgets nor fread wrote to the buffer.
  char buf[16] = "x";
  const hand b = calladdr(buf), o = vals("0"), one = vals("1");
  struct {
    const char* name;
    std::initializer_list<hand> args;
    const char* want;
  } cases[] = {
      {"clearerr", {o}, "I"},          {"fclose", {o}, "01"},          {"feof", {o}, "0"},
      {"ferror", {o}, "0"},            {"fgetc", {o}, "01"},           {"fgetpos", {o, b}, "01"},
      {"fgets", {b, vals("8"), o}, "0"}, {"fileno", {o}, "01"},        {"fputc", {vals("65"), o}, "01"},
      {"fputs", {b, o}, "01"},         {"fread", {b, one, one, o}, "0"}, {"fseek", {o, o, o}, "01"},
      {"fsetpos", {o, b}, "01"},       {"ftell", {o}, "01"},           {"fwrite", {b, one, one, o}, "0"},
      {"getc", {o}, "01"},             {"putc", {vals("65"), o}, "01"}, {"rewind", {o}, "I"},
      {"setbuf", {o, o}, "I"},         {"ungetc", {vals("65"), o}, "01"},
  };
  for (const auto& c : cases) {
    // Cleared before each call, so that EFAULT can't be left over from the row before.
    bindkeep() = 0;
    EXPECT_EQ(flowshow(c.name, c.args), c.want) << c.name;
    EXPECT_EQ(bindkeep(), EFAULT) << c.name;
  }
  EXPECT_STREQ(buf, "x");
}

// A wrong kind answers "Z" and calls nothing: the stream stays empty.
TEST_F(Flow, WrongKindsAnswerZ) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  char buf[16];
  const hand s = calladdr(f), b = calladdr(buf), one = vals("1");
  struct {
    const char* name;
    std::initializer_list<hand> args;
  } cases[] = {
      {"fputs", {vals("p:x"), s}},          {"fputs", {vals("[x]"), s}},
      {"fwrite", {vals("p:ab"), vals("01"), one, s}}, {"fwrite", {vals("p:ab"), one, vals("01"), s}},
      {"fwrite", {vals("H"), one, one, s}}, {"fputc", {vals("[a]"), s}},
      {"fopen", {vals("H"), vals("p:w")}},  {"fseek", {s, vals("r1"), vals("0")}},
      {"fgets", {b, vals("[8]"), s}},       {"write", {vals("p:1"), vals("p:x"), one}},
      {"read", {vals("0"), vals("p:x"), one}}, {"close", {vals("p:1")}},
      {"puts", {vals("H")}},                {"tmpnam", {vals("p:x")}},
  };
  for (const auto& c : cases) EXPECT_EQ(flowshow(c.name, c.args), "Z") << c.name;
  // The position would have moved if a row had written its text before a later argument was
  // refused.
  EXPECT_EQ(std::ftell(f), 0);
  std::fclose(f);
}

// Blocks pass through whole: a post's NUL byte does not end what fwrite
// writes, and fread gives the bytes back as they were.
TEST_F(Flow, BlocksKeepEveryByte) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  const hand s = calladdr(f);
  // The length 6 is given because a plain literal would end at the NUL; after "p:" four bytes
  // remain to be written.
  EXPECT_EQ(flowshow("fwrite", {vals(std::string("p:a\0\r\n", 6)), vals("1"), vals("4"), s}), "4");
  // C requires a repositioning between writing to a stream and reading from it.
  EXPECT_EQ(flowshow("rewind", {s}), "I");
  char buf[8] = {};
  // Six bytes are asked for and four are there: two whole items, and the short read sets the
  // end-of-file mark tested below.
  EXPECT_EQ(flowshow("fread", {calladdr(buf), vals("2"), vals("3"), s}), "2");  // two whole items
  EXPECT_EQ(std::string(buf, 4), std::string("a\0\r\n", 4));
  EXPECT_EQ(flowshow("feof", {s}), "1");
  EXPECT_EQ(flowshow("fclose", {s}), "0");
}

// Paths and modes are texts: the bytes of a post, or the text at an address.
TEST_F(Flow, OpensTheFileATextNames) {
  // mkdtemp writes the final name over the X's, so this must be an array and not a pointer to a
  // literal.
  char folder[] = "/tmp/velk-flow-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/f", moved = path + "g";
  const char* mode = "w";
  hand f = callprim("fopen", {vals("p:" + path), calladdr(mode)});
  ASSERT_NE(valsshow(f), "0");
  EXPECT_EQ(flowshow("fclose", {f}), "0");
  EXPECT_EQ(access(path.c_str(), F_OK), 0);
  EXPECT_EQ(flowshow("rename", {calladdr(path.c_str()), vals("p:" + moved)}), "0");
  EXPECT_EQ(flowshow("remove", {vals("p:" + path)}), "01");
  EXPECT_EQ(flowshow("remove", {vals("p:" + moved)}), "0");
  EXPECT_EQ(flowshow("fopen", {vals("p:" + path), vals("p:r")}), "0");
  EXPECT_EQ(bindkeep(), ENOENT);
  // rmdir takes only an empty folder, so this also shows that neither name is left behind.
  EXPECT_EQ(rmdir(folder), 0);
}

// Descriptors: counts are the low 32 bits, unsigned; a handle that names no
// descriptor closes nothing, and in particular not the one its low bits name.
TEST_F(Flow, Descriptors) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const hand r = callword(ends[0]), w = callword(ends[1]);
  // 2^32 + 3 has 3 in its low 32 bits, so "abc" goes into the pipe and the "d" stays out.
  EXPECT_EQ(flowshow("write", {w, vals("p:abcd"), callword((int64_t(1) << 32) + 3)}), "3");
  char buf[8] = {};
  EXPECT_EQ(flowshow("read", {r, calladdr(buf), callword((int64_t(1) << 32) + 2)}), "2");
  EXPECT_STREQ(buf, "ab");
  // Cut to 32 bits this would be the open read end. The fcntl below shows that it was not closed.
  EXPECT_EQ(flowshow("close", {callword((int64_t(1) << 32) + ends[0])}), "01");
  EXPECT_EQ(bindkeep(), EBADF);
  EXPECT_EQ(flowshow("close", {callword(-1)}), "01");
  EXPECT_NE(fcntl(ends[0], F_GETFD), -1);
  const char* mode = "r";
  hand s = callprim("fdopen", {r, calladdr(mode)});
  ASSERT_NE(valsshow(s), "0");
  EXPECT_EQ(flowshow("fileno", {s}), std::to_string(ends[0]));
  // The read above took "ab", so the stream's first byte is 'c', which is 99.
  EXPECT_EQ(flowshow("fgetc", {s}), "99");
  // Closing the stream also closes the read end under it, so only the write end is left to close.
  EXPECT_EQ(flowshow("fclose", {s}), "0");
  EXPECT_EQ(flowshow("close", {w}), "0");
  EXPECT_EQ(flowshow("close", {w}), "01");
  EXPECT_EQ(flowshow("fdopen", {w, calladdr(mode)}), "0");
}

TEST_F(Flow, StandardStreamsAndTemporaryNames) {
  EXPECT_EQ(flowshow("stdout", {}), valsshow(calladdr(stdout)));
  EXPECT_EQ(flowshow("stderr", {}), valsshow(calladdr(stderr)));
  // Given the null address, tmpnam answers with the library's own buffer; given a buffer, it fills
  // that and answers its address.
  hand n = callprim("tmpnam", {vals("0")});
  const char* own = reinterpret_cast<const char*>(uintptr_t(ntgrvalu(n)));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(std::strncmp(own, P_tmpdir, std::strlen(P_tmpdir)), 0) << own;
  char buf[L_tmpnam];
  EXPECT_EQ(flowshow("tmpnam", {calladdr(buf)}), valsshow(calladdr(buf)));
  EXPECT_EQ(std::strncmp(buf, P_tmpdir, std::strlen(P_tmpdir)), 0) << buf;
}

}  // namespace
