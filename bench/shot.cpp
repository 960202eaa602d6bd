// zits strings at scale: flattening a spine of 200,000 appends, the tree view
// of a 200,000-character leaf, replacing the first of 100,000 elements, and
// the normal form of a long spine and of a value nested 100,000 deep.
#include <chrono>
#include <cstdio>
#include <string>

#include "terms/care.h"
#include "terms/shot.h"

namespace {

double since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The clock is read in here, after the caller has evaluated ok, so a comparison written in the
// call counts towards the printed time.
bool report(const char* what, std::chrono::steady_clock::time_point start, bool ok) {
  std::printf("%s: %.3f s, %s\n", what, since(start), ok ? "right" : "WRONG");
  return ok;
}

}  // namespace

int main() {
  bool right = true;
  hand a(caremapc().find("a")->second);

  hand spine("[]");
  for (int i = 0; i < 200000; ++i) spine = spine(i % 2 ? a : hand("[b]"));
  auto start = std::chrono::steady_clock::now();
  std::string flat = shotflat(spine).nodetext();
  // The 400,002 bytes are 2 for the outer brackets, 100,000 for the "b" elements and 300,000 for
  // the appended a, three bytes each. Unlike &&, &= still runs the later measurements after a
  // failure.
  right &= report("shotflat of 200,000 appends", start, flat.size() == 400002);

  std::string chars(200000, 'a');
  for (size_t i = 0; i < chars.size(); i += 3) chars[i] = char('b' + i % 20);
  hand leaf("[" + chars + "]");
  start = std::chrono::steady_clock::now();
  hand view = shotlist(leaf);
  int64_t cells = 0;
  // The rest of the list is the argument of a cell's function part, and the walk ends at the first
  // leaf.
  for (hand c = view; c.p(); c = c.q().r()) ++cells;
  right &= report("shotlist of a 200,000-character leaf", start, cells == 200000);

  hand hundred("[" + chars.substr(0, 100000) + "]");
  start = std::chrono::steady_clock::now();
  hand set = shotsett(0, hand("[x]"), hundred);
  std::string text = shottext(set);
  // The new element goes in as the group "[x]", in place of chars[0] alone.
  right &= report("shotsett at 0 of 100,000 elements", start, text == "[x]" + chars.substr(1, 99999));

  start = std::chrono::steady_clock::now();
  hand norm = shotnorm(spine);
  right &= report("shotnorm of 200,000 appends", start, norm.nodetext() == flat);

  hand nest(std::string(100000, '[') + "x" + std::string(100000, ']'));
  start = std::chrono::steady_clock::now();
  hand deep = shotnorm(nest);
  int64_t depth = 0;
  for (hand c = deep; c.p(); c = c.r()) ++depth;
  // The walk follows argument parts. The innermost brackets stay a leaf, so 100,000 pairs give
  // 99,999 applications.
  right &= report("shotnorm of a value nested 100,000 deep", start, depth == 99999);
  return right ? 0 : 1;
}
