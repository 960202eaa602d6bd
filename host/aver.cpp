// The failure routine is declared by <assert.h> only while assertions are on.
#undef NDEBUG
#include "host/aver.h"

#include <cassert>

void averfail(const char* text, const char* file, unsigned line) {
  __assert_fail(text, file, line, nullptr);
}
