// stat: the file-status record and call of this platform (the reference
// platform's _stat64i32 is plain stat here), with the two mode tests the
// file module reads.
#pragma once

#include <cstdint>
#include <sys/stat.h>

using statrecd = struct stat;  // the file-status record

int32_t statcall(const char* path, statrecd* r);  // 0 on success, -1 on failure
bool statdire(const statrecd& r);                 // a directory
bool statnorm(const statrecd& r);                 // a regular file
