#include "reader/diag.h"

#include "reader/site.h"

bool diagmake(const std::string& kind, int64_t position, const std::string& message, std::string& out) {
  out = kind + "[" + sitetext(position) + "]" + message;
  return false;
}
