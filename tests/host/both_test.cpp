#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "host/both.h"

namespace {

std::string slurp(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// With both output streams sent to files, the report must be in standard
// output whole, the failed assertion "0" in standard error, and the process
// must die by SIGABRT.
TEST(Both, FatalReportIsFlushedThenFailsTheAssertionZero) {
  for (const std::string text : {"x", ""}) {
    char out[] = "/tmp/velkfailXXXXXX";
    char err[] = "/tmp/velkfailXXXXXX";
    int fo = mkstemp(out), fe = mkstemp(err);
    ASSERT_GE(fo, 0);
    ASSERT_GE(fe, 0);
    pid_t pid = fork();
    if (pid == 0) {
      dup2(fo, 1);
      dup2(fe, 2);
      bothfail(text);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(fo);
    close(fe);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
    EXPECT_EQ(slurp(out), "QUOBFAIL: " + text + "\n");
    std::string report = slurp(err);
    EXPECT_EQ(report.rfind("Assertion failed: 0, file ", 0), 0u) << report;
    EXPECT_NE(report.find("host/both.cpp, line "), std::string::npos) << report;
    unlink(out);
    unlink(err);
  }
}

}  // namespace
