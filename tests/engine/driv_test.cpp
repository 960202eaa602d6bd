#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/driv.h"

namespace {

struct drivseen {
  int status;        // as a shell shows it: 128 + the signal for a signal
  std::string both;  // standard output and error, written to one file
};

// Runs the program text in a child whose standard output and error are one
// file, the output fully buffered as it is for any file.
drivseen drivboth(const std::string& text) {
  char folder[] = "/tmp/velk-driv-XXXXXX";
  EXPECT_NE(mkdtemp(folder), nullptr);
  const std::string prog = std::string(folder) + "/p.velk", both = std::string(folder) + "/both";
  std::ofstream(prog) << text;
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int fd = open(both.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 1);
    dup2(fd, 2);
    std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
    char* argv[] = {const_cast<char*>("velk"), const_cast<char*>(prog.c_str()), nullptr};
    std::exit(drivmain(2, argv, progmach::best));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  std::stringstream seen;
  seen << std::ifstream(both).rdbuf();
  std::remove(both.c_str());
  std::remove(prog.c_str());
  rmdir(folder);
  return {WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status), seen.str()};
}

// What a program wrote with stdio comes before every way the run can end:
// a report of the run, exit, a failed assertion (whose report begins with
// the name of this test binary).
TEST(Driver, ProgramOutputComesBeforeTheEnd) {
  struct {
    const char* text;
    int status;
    const char* rest;  // what follows the program's line, or a part of it
  } cases[] = {
      {"x\\a{puts [one]}[two]", 1, "\x1b[mError.\n Type: Range\n Name: [two]\n"},
      {"x\\a{puts [one]}loop,\nloop\\I loop", 1, "\x1b[mError.\n Type: Cycle\n"},
      {"x\\a{puts [one]}exit 3", 3, ""},
      {"x\\a{puts [one]}assert H", 134, ": l:224: Assertion `coolbool(a)' failed.\n"},
  };
  for (const auto& c : cases) {
    drivseen s = drivboth(c.text);
    EXPECT_EQ(s.status, c.status) << c.text;
    ASSERT_EQ(s.both.substr(0, 6), "[one]\n") << c.text;
    const std::string rest = s.both.substr(6);
    if (c.status == 134)
      EXPECT_NE(rest.find(c.rest), std::string::npos) << c.text << "\n" << rest;
    else
      EXPECT_EQ(rest.substr(0, std::string(c.rest).size()), c.rest) << c.text;
    if (c.status == 3) EXPECT_EQ(rest, "");
  }
}

}  // namespace
