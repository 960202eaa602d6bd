// hold: the operating system's handles as programs close them. A handle here
// is a file descriptor, and closing one is close(2).
#pragma once

#include <cstdint>

// Closes the handle h: 0 on success, -1 with the error number set on failure.
// A word that names no descriptor (below 0 or above the largest int) closes
// nothing and fails with EBADF, so that no bits of it are cut away to name
// another descriptor.
int holdshut(uint64_t h);
