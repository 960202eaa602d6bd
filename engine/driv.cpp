#include "engine/driv.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/boot.h"
#include "reader/note.h"
#include "host/must.h"
#include "reader/cuss.h"
#include "bytes/cstr.h"
#include "terms/file.h"
#include "values/ntgr.h"

int drivmain(int argu, char** argv, progmach mach) {
  // The status of a start, load, check or run error. Linux hands a parent only
  // the low 8 bits of a status, which would make it 0, success; velk exits
  // with 1 instead, and this is the one place that maps it.
  constexpr uint32_t velkfail = 0x80000000u;
  auto fail = [](uint32_t status) { return status == velkfail ? 1 : int(int32_t(status)); };
  // What the program wrote to standard output goes out before a report, so
  // the two keep their order when they reach one file.
  auto write = [](const std::string& text) {
    std::fflush(stdout);
    std::fwrite(text.data(), 1, text.size(), stderr);
  };

  bootinit();
  MUSTSAY(argu, "argu");
  if (argu == 1) {
    write("Error.\n Type: Usage\nUsage: velk file arg0 arg1 arg2 ...\n\\/\n");
    return 1;
  }
  const std::string path = argv[1];
  auto start = [&] {
    write("Error.\n Type: Start\n Name: \"" + cstrshow(path) + "\"\nCould not read program file.\n\\/\n");
    return fail(velkfail);
  };
  // The file is opened once and read from that descriptor: a FIFO opened a
  // second time would wait for a writer that has come and gone.
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return start();
  std::string prog;
  // A directory opens on Linux but cannot be read: that, like a read error,
  // is a file that could not be read.
  if (!filegulp(file, prog)) return start();

  progrset();
  note e = progload(0, prog);
  if (noteokay(e)) e = progexec(argv, mach);
  if (!noteokay(e)) {
    write("\x1b[m" + cussshow(notetext(e)));
    return fail(velkfail);
  }
  std::fflush(stdout);
  // The low 32 bits of the result, of which the parent sees the low 8.
  return int(int32_t(uint32_t(uint64_t(ntgrvalu(progrslt())))));
}
