/*
 * Exercises reading, writing, appending and status tests on real files. Most tests work in a
 * temporary directory of their own, fill it with plain stdio and then look at the result through
 * the functions under test. The writing functions are called as statements with no result to look
 * at, so their refusals are checked by what is, or is not, on disk afterwards.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "terms/both.h"
#include "terms/file.h"

namespace {

using std::string;

// A fresh directory per test, removed with everything in it.
struct Scratch {
  string dir;
  Scratch() {
    // mkdtemp writes the chosen name over the six X's, so the template must be a writable array
    // and not a string literal.
    char t[] = "/tmp/velkfileXXXXXX";
    dir = mkdtemp(t);
  }
  // Taking the negation uses the result of system, since a cast to void alone does not quiet every
  // compiler's unused-result warning.
  ~Scratch() { (void)!system(("rm -rf '" + dir + "'").c_str()); }
  string at(const string& name) const { return dir + "/" + name; }
};

void put(const string& path, const string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

string got(const string& path) {
  string text;
  EXPECT_TRUE(fileread(path, text)) << path;
  return text;
}

// Sizes around the 4095-byte chunk, with NULs and CR LF line ends inside.
TEST(File, ReadRoundTripsEveryByte) {
  Scratch s;
  // The last size, 12292, is three full chunks and a rest of 7 bytes.
  for (size_t size : {size_t(0), size_t(1), size_t(4095), size_t(4096), size_t(3 * 4095 + 7)}) {
    string bytes;
    // The literal has five bytes before its terminator, so the index cycles through a, CR, LF, NUL
    // and 0xFF.
    for (size_t k = 0; k < size; k++) bytes += "a\r\n\0\xff"[k % 5];
    put(s.at("p"), bytes);
    EXPECT_EQ(got(s.at("p")), bytes) << size;
  }
}

TEST(File, ReadFailuresAreReported) {
  Scratch s;
  // Starting with old text shows that a failed read empties the string and does not leave the
  // previous contents behind.
  string text = "stale";
  EXPECT_FALSE(fileread(s.at("absent"), text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(fileread(s.dir, text));  // opens on Linux, the read fails
  EXPECT_EQ(text, "");
  EXPECT_FALSE(fileread("/proc/self/mem", text));  // a read error at offset 0
}

TEST(File, AppendCreatesPrivateFileAndNeverTruncates) {
  Scratch s;
  const string p = s.at("log");
  // Appending nothing still creates the file.
  fileappd(p, "");
  ASSERT_TRUE(filenorm(p));
  struct stat r;
  ASSERT_EQ(stat(p.c_str(), &r), 0);
  // The mask drops the file type bits, leaving read and write for the owner alone.
  EXPECT_EQ(r.st_mode & 0777, 0600u);
  EXPECT_EQ(got(p), "");
  fileappd(p, string("one\0\n", 5));
  fileappd(p, "two\n");
  EXPECT_EQ(got(p), string("one\0\ntwo\n", 9));
  // Unlike an append, this replaces what was there.
  filewrit(p, "new");
  EXPECT_EQ(got(p), "new");
  // Missing folders are not created, and the call returns quietly.
  fileappd(s.at("no/such/folder"), "x");
  EXPECT_FALSE(filehave(s.at("no")));
}

// A symbolic link, a hard link or a FIFO planted at the path is neither
// followed, written through nor waited on; a device that takes nothing is
// left alone.
TEST(File, AppendSkipsWhatIsNotOurPlainFile) {
  Scratch s;
  const string target = s.at("target");
  put(target, "keep");
  ASSERT_EQ(symlink(target.c_str(), s.at("sym").c_str()), 0);
  fileappd(s.at("sym"), "x");
  filewrit(s.at("sym"), "x");
  ASSERT_EQ(link(target.c_str(), s.at("hard").c_str()), 0);
  fileappd(s.at("hard"), "x");
  filewrit(s.at("hard"), "x");
  EXPECT_EQ(got(target), "keep");
  ASSERT_EQ(mkfifo(s.at("fifo").c_str(), 0600), 0);
  // No reader exists yet, so an ordinary open for writing would wait here forever. The second
  // append below has a reader and could deliver its byte, but must not.
  fileappd(s.at("fifo"), "x");
  int reader = open(s.at("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  fileappd(s.at("fifo"), "x");
  char b;
  // Zero means end of file: the FIFO is empty and no writer holds it open. A delivered byte would
  // give 1.
  EXPECT_EQ(read(reader, &b, 1), 0);
  close(reader);
  fileappd("/dev/full", "x");
  filewrit("/dev/full", "x");
}

TEST(File, LogAppendsToItsPath) {
  const string mark = "velk-log-test " + std::to_string(getpid()) + "\n";
  bothlogs(mark);
  struct stat r;
  // The log lies outside the scratch directory and may belong to someone else or be a link. The
  // mark is looked for only in a plain file of this user with one name; lstat is used so that a
  // link is not followed.
  if (lstat("/tmp/quob.log", &r) == 0 && S_ISREG(r.st_mode) && r.st_uid == geteuid() &&
      r.st_nlink == 1) {
    EXPECT_NE(got("/tmp/quob.log").find(mark), string::npos);
  }
}

TEST(File, StatusAndPathTests) {
  Scratch s;
  put(s.at("f"), "");
  EXPECT_TRUE(filehave(s.at("f")) && filenorm(s.at("f")) && !filedire(s.at("f")));
  EXPECT_TRUE(filehave(s.dir) && filedire(s.dir) && !filenorm(s.dir));
  EXPECT_FALSE(filehave(s.at("absent")) || filedire(s.at("absent")) || filenorm(s.at("absent")));
  statrecd r;
  EXPECT_EQ(filestat(s.at("f"), &r), 0);
  EXPECT_EQ(filestat(s.at("absent"), &r), -1);
  EXPECT_TRUE(filehave(s.at("f") + string("\0junk", 5)));  // the path ends at its NUL
  // The result keeps everything up to and including the last slash, and is empty when there is
  // none.
  EXPECT_EQ(filedirn("name"), "");
  EXPECT_EQ(filedirn("a/b/"), "a/b/");
  EXPECT_EQ(filedirn("a/b/c"), "a/b/");
  EXPECT_EQ(filedirn(""), "");
  EXPECT_TRUE(fileline(""));
  EXPECT_TRUE(fileline("a b\r\t"));
  // A line break or a square bracket disqualifies a line, while blanks, tabs and a carriage return
  // do not.
  for (const char* u : {"a\nb", "[", "x]"}) EXPECT_FALSE(fileline(u)) << u;
  EXPECT_DEATH(filetodo("x"), "");
}

}  // namespace
