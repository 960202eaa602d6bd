#include "bytes/path.h"

#include <vector>

#include "host/must.h"

namespace {

// The pieces of u between its "/" bytes: one more than there are "/".
std::vector<std::string> pathcuts(const std::string& u, size_t from) {
  std::vector<std::string> parts;
  for (;;) {
    size_t slash = u.find('/', from);
    if (slash == std::string::npos) break;
    parts.push_back(u.substr(from, slash - from));
    from = slash + 1;
  }
  parts.push_back(u.substr(from));
  return parts;
}

}  // namespace

// Both walk the components once, where the definitions recurse once per
// component.
std::string pathabsr(const std::string& u) {
  if (u == ".") return u;
  MUST(u.size());
  MUST(u[0]=='/');
  std::vector<std::string> parts = pathcuts(u, 1);
  std::string out = parts.back();
  for (size_t i = parts.size() - 1; i-- > 0;) out += "/" + parts[i];
  return out;
}

// The rest of the path after each "/" is reversed on its own, and a rest "."
// stays "."; only the last component can be such a rest.
std::string pathrelr(const std::string& u) {
  if (u == ".") return u;
  std::vector<std::string> parts = pathcuts(u, 0);
  std::string out = parts.back() == "." ? "." : "/" + parts.back();
  for (size_t i = parts.size() - 1; i-- > 0;) out += "/" + parts[i];
  return out;
}
