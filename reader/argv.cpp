#include "reader/argv.h"

#include <cstdlib>
#include <cstring>

#include "bytes/line.h"

char** argvnone() { return static_cast<char**>(std::calloc(1, sizeof(char*))); }

// A text with k newlines has k + 1 lines: the empty text one empty line, a
// text ending in a newline an empty last line.
char** argvline(const std::string& s) {
  size_t k = 0;
  for (char c : s)
    if (c == '\n') ++k;
  char** a = static_cast<char**>(std::calloc(k + 2, sizeof(char*)));
  size_t from = 0;
  for (size_t e = 0; e <= k; ++e) {
    size_t to = s.find('\n', from);
    if (to == std::string::npos) to = s.size();
    a[e] = strdup(linenuls(s.substr(from, to - from)).c_str());
    from = to + 1;
  }
  return a;
}

void argvfree(char** a) {
  for (char** p = a; *p; ++p) std::free(*p);
  std::free(a);
}
