/*
 * Fills a record through stat, which follows symbolic links, for the two mode tests to read.
 */
#include "host/stat.h"

int32_t statcall(const char* path, statrecd* r) { return stat(path, r) == 0 ? 0 : -1; }

bool statdire(const statrecd& r) { return S_ISDIR(r.st_mode); }

bool statnorm(const statrecd& r) { return S_ISREG(r.st_mode); }
