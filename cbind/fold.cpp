/*
 * Opens and walks directories through the C library; foldopen and foldread stop null addresses
 * first and report them through errno, which bindrun keeps.
 */
#include "cbind/fold.h"

#include <dirent.h>

#include <cerrno>

#include "cbind/bind.h"

namespace {

DIR* foldopen(const char* path) {
  if (!path) {
    errno = EFAULT;
    return nullptr;
  }
  return opendir(path);
}

// readdir also answers null, at the end and on error, but changes errno only on error, so at the
// end an older number may still stand.
dirent* foldread(DIR* d) {
  if (!d) {
    errno = EFAULT;
    return nullptr;
  }
  return readdir(d);
}

}  // namespace

hand primclosedir(hand p) { return bindcall<fint, kadr>(p, closedir); }
hand primdir(hand p) { return bindcons(p, 0); }  // DIR is opaque here, as in the record layouts
hand primdirent(hand p) { return bindcons(p, sizeof(dirent)); }
hand primopendir(hand p) { return bindcall<fadr, kadr>(p, foldopen); }
hand primreaddir(hand p) { return bindcall<fadr, kadr>(p, foldread); }

const primrow foldrows[5] = {
    {"closedir", 1, primclosedir}, {"dir", 0, primdir},         {"dirent", 0, primdirent},
    {"opendir", 1, primopendir},   {"readdir", 1, primreaddir},
};
