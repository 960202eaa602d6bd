#include "terms/file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "host/lims.h"

bool fileread(const std::string& path, std::string& text) {
  text.clear();
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return false;
  return filegulp(f, text);
}

bool filegulp(std::FILE* f, std::string& text) {
  text.clear();
  char chunk[LIMSREAD];
  for (;;) {
    size_t n = std::fread(chunk, 1, sizeof chunk, f);
    if (n == 0) break;
    text.append(chunk, n);
  }
  bool failed = std::ferror(f) != 0;
  if (std::fclose(f) != 0) failed = true;
  return !failed;
}

namespace {

// Opens path for writing without following a link or blocking on a FIFO, and
// keeps the descriptor only for a regular file of our own with one link, so a
// link or device planted at a shared path is never written through.
int fileopen(const std::string& path, int mode) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | mode, 0600);
  if (fd < 0) return -1;
  statrecd r;
  if (fstat(fd, &r) != 0 || !statnorm(r) || r.st_uid != geteuid() || r.st_nlink != 1) {
    close(fd);
    return -1;
  }
  return fd;
}

void fileputs(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += size_t(n);
  }
  close(fd);
}

}  // namespace

void fileappd(const std::string& path, const std::string& text) {
  int fd = fileopen(path, O_APPEND);
  if (fd >= 0) fileputs(fd, text);
}

// Truncated only after the checks, so a file that fails them is left whole.
void filewrit(const std::string& path, const std::string& text) {
  int fd = fileopen(path, 0);
  if (fd < 0) return;
  if (ftruncate(fd, 0) != 0) {
    close(fd);
    return;
  }
  fileputs(fd, text);
}

int32_t filestat(const std::string& path, statrecd* r) { return statcall(path.c_str(), r); }

bool filehave(const std::string& path) {
  statrecd r;
  return filestat(path, &r) == 0;
}

bool filedire(const std::string& path) {
  statrecd r;
  return filestat(path, &r) == 0 && statdire(r);
}

bool filenorm(const std::string& path) {
  statrecd r;
  return filestat(path, &r) == 0 && statnorm(r);
}

std::string filedirn(const std::string& path) {
  std::string d = path;
  while (!d.empty() && d.back() != '/') d.pop_back();
  return d;
}

// Nothing calls it. The project throws no exceptions; an uncaught one would
// end the process through abort, which is done here directly.
void filetodo(const std::string&) { std::abort(); }

bool fileline(const std::string& u) {
  for (char c : u)
    if (c == '\n' || c == '[' || c == ']') return false;
  return true;
}
