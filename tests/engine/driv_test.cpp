#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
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

// Writes the whole text to the descriptor and closes it.
void drivfeed(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += size_t(n);
  }
  close(fd);
}

// The driver in a child process on the program file path, its standard
// input the read end of a pipe that gets stdin; the child is killed after
// ten seconds. The exit status, or -1 when it did not end by itself.
int drivkids(const std::string& path, const std::string& stdin_text, const std::string& fifo_text) {
  int in[2];
  if (pipe(in) != 0) return -2;
  pid_t kid = fork();
  if (kid == 0) {
    dup2(in[0], 0);
    close(in[0]);
    close(in[1]);
    alarm(10);
    char velk[] = "velk";
    std::string p = path;
    char* argv[] = {velk, p.data(), nullptr};
    std::_Exit(drivmain(2, argv, progmach::best));
  }
  close(in[0]);
  drivfeed(in[1], stdin_text);
  // A FIFO's writer opens it after the reader has: the open waits for it.
  if (!fifo_text.empty()) drivfeed(open(path.c_str(), O_WRONLY), fifo_text);
  int status = 0;
  waitpid(kid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The program file is opened once and read from that descriptor, so a FIFO,
// which a second open would leave waiting for a writer that has come and
// gone, and standard input read as /dev/stdin both run. Whether the second
// open waits depends on who is first, so the FIFO's readers are counted too,
// by their closes (inotify merges a run of equal events, but not these,
// which an open stands between).
TEST(Driver, ReadsTheProgramFromTheOneDescriptorItOpened) {
  char dir[] = "/tmp/velkfifoXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string fifo = std::string(dir) + "/prog.velk";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int watch = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, fifo.c_str(), IN_OPEN | IN_CLOSE_NOWRITE), 0);
  EXPECT_EQ(drivkids(fifo, "", "x\\6+1"), 7);
  int readers = 0;
  alignas(inotify_event) char buffer[4096];
  for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
    for (char* at = buffer; at < buffer + n; at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len)
      readers += (reinterpret_cast<inotify_event*>(at)->mask & IN_CLOSE_NOWRITE) != 0;
  EXPECT_EQ(readers, 1);
  close(watch);
  EXPECT_EQ(drivkids("/dev/stdin", "x\\2*4", ""), 8);
  unlink(fifo.c_str());
  rmdir(dir);
}

}  // namespace
