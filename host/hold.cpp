/*
 * Checks the range of a 64-bit word before narrowing it to the int that close takes.
 */
#include "host/hold.h"

#include <unistd.h>

#include <cerrno>
#include <climits>

int holdshut(uint64_t h) {
  if (h > uint64_t(INT_MAX)) {
    errno = EBADF;
    return -1;
  }
  return close(int(h));
}
