// Left-deep byte ropes back into posts and left-deep lists back into zits
// strings, at two sizes each: the time per element should stay the same.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "terms/hand.h"
#include "values/crcl.h"
#include "terms/list.h"
#include "values/rope.h"

namespace {

double seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

hand J("J"), I("I"), H("H"), K("K"), Z("Z");

hand octet(int byte) {
  hand b[8];
  for (int i = 0; i < 8; ++i) b[i] = (byte >> i) & 1 ? I : H;
  return J(J(J(b[0], b[1]), J(b[2], b[3])), J(J(b[4], b[5]), J(b[6], b[7])));
}

bool rope(int64_t n) {
  std::vector<hand> octets;
  for (int b = 0; b < 256; ++b) octets.push_back(octet(b));
  hand r = Z;
  // Each step applies J to the rope so far and one of the 256 shared octets, so the nesting grows
  // with n. The clock starts only after this loop.
  for (int64_t i = 0; i < n; ++i) r = J(r, octets[size_t(i % 256)]);
  auto start = std::chrono::steady_clock::now();
  bool right = ropetest(r) && crclsize(ropenode(r)) == n;
  double s = seconds(start);
  std::printf("rope of %lld bytes to a post: %.3f s, %.1f ns a byte, %s\n", (long long)n, s, s * 1e9 / double(n),
              right ? "right" : "WRONG");
  return right;
}

bool list(int64_t n) {
  hand a = J(K, K);  // the element [[]]
  hand l = K;
  for (int64_t i = 0; i < n; ++i) l = J(l, a);
  auto start = std::chrono::steady_clock::now();
  // Each element takes the 4 bytes of [[]] and the outer brackets take 2, so 100,000 elements give
  // 400,002 bytes.
  bool right = listshot(l).nodetext().size() == size_t(4 * n + 2);
  double s = seconds(start);
  std::printf("list of %lld elements to a string: %.3f s, %.1f ns an element, %s\n", (long long)n, s,
              s * 1e9 / double(n), right ? "right" : "WRONG");
  return right;
}

}  // namespace

int main() {
  // A wrong result skips the runs after it.
  bool right = rope(1000000) && rope(4000000) && list(100000) && list(400000);
  return right ? 0 : 1;
}
