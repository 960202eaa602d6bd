// The failure routine is declared by <assert.h> only while assertions are on.
#undef NDEBUG
#include "host/aver.h"

#include <cassert>
#include <cstdio>

void averfail(const char* text, const char* file, unsigned line) {
  std::fflush(stdout);
  __assert_fail(text, file, line, nullptr);
}
