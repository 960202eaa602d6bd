#include "host/phys.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "host/lims.h"

namespace {

// Fields of /proc/self/statm in pages, read without allocating: the whole
// mapped size (first) and the data and stack (sixth). False when unreadable.
bool physmaps(uint64_t& size, uint64_t& data) {
  int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char text[256];
  ssize_t n = read(fd, text, sizeof text - 1);
  close(fd);
  if (n <= 0) return false;
  text[n] = 0;
  uint64_t field[7] = {};
  int k = 0;
  for (const char* c = text; *c && k < 7; ++c) {
    if (*c >= '0' && *c <= '9')
      field[k] = field[k] * 10 + uint64_t(*c - '0');
    else if (*c == ' ')
      ++k;
  }
  if (k < 5) return false;
  size = field[0];
  data = field[5];
  return true;
}

// What the limit on a resource leaves beside the bytes in use.
uint64_t physleft(int resource, uint64_t used) {
  rlimit r;
  if (getrlimit(resource, &r) != 0 || r.rlim_cur == RLIM_INFINITY) return UINT64_MAX;
  uint64_t most = uint64_t(r.rlim_cur);
  return most > used ? most - used : 0;
}

}  // namespace

uint64_t physsize() {
  long pages = sysconf(_SC_PHYS_PAGES);
  long page = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page <= 0) return 0;
  return uint64_t(pages) * uint64_t(page);
}

uint64_t physroom() {
  uint64_t room = physsize();
  if (room == 0) room = UINT64_MAX;
  uint64_t size = 0, data = 0;
  long page = sysconf(_SC_PAGESIZE);
  if (page > 0 && physmaps(size, data)) {
    room = std::min(room, physleft(RLIMIT_AS, size * uint64_t(page)));
    room = std::min(room, physleft(RLIMIT_DATA, data * uint64_t(page)));
  }
#ifdef VELK_FUZZ
  room = std::min(room, LIMSFUZZ);
#endif
  return room;
}

void physgone() {
  static const char line[] = "velk: out of memory\n";
  std::fflush(nullptr);
  ssize_t done = write(2, line, sizeof line - 1);
  (void)done;
  std::_Exit(1);
}
