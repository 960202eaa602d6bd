#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prog.h"
#include "reader/pars.h"
#include "terms/both.h"

namespace {

TEST(Both, MapsAreCreatedOnce) {
  EXPECT_EQ(&bothdefs(), &bothdefs());
  EXPECT_EQ(&bothflag(), &bothflag());
  EXPECT_EQ(&bothchar(), &bothchar());
  EXPECT_EQ(&bothpool(), &bothpool());
  EXPECT_TRUE(bothsane());
  bothinit();
  EXPECT_NE(*randseed(), 2u);
}

TEST(Both, SignalTableIsThirtyTwoEmptySlotsMadeOnce) {
  hand** table = bothsigs();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(bothsigs(), table);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(table[i], nullptr) << i;
  // Signals outside 0 to 31 and empty slots do nothing.
  bothsign(32);
  bothsign(-1);
  bothsign(5);
  // A handler in its slot is reduced applied to the signal number.
  progrset();
  table[5] = new hand(parsexpr("x\\K x"));
  bothsign(5);
  delete table[5];
  table[5] = nullptr;
}

TEST(Both, MapsOrderBytesUnsigned) {
  oathmap m;
  m.emplace("\xff", hand("a"));
  m.emplace("a", hand("b"));
  m.emplace("Z", hand("c"));
  m.emplace("_", hand("d"));
  std::string order;
  for (auto& e : m) order += e.first;
  EXPECT_EQ(order, "Z_a\xff");
}

// With standard output sent to a file, the fatal report must be in it whole
// and the process must die by SIGABRT.
TEST(Both, FatalReportIsFlushedAndAborts) {
  char path[] = "/tmp/velkfailXXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fd, 1);
    bothfail("x");
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(fd);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGABRT);
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "QUOBFAIL: x\n");
  unlink(path);
}

TEST(Both, WipeAndItsDeath) {
  char b[4] = {1, 2, 3, 4};
  bothwipe(b, 0);
  EXPECT_EQ(b[0], 1);
  bothwipe(b, 3);
  EXPECT_EQ(b[2], 0);
  EXPECT_EQ(b[3], 4);
  EXPECT_DEATH(bothwipe(b, -1), "s>=0");
  EXPECT_DEATH(bothfail(""), "QUOBFAIL: \n|0");
}

}  // namespace
