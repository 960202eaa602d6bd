// Integer arithmetic at scale: 1000! by repeated multiplication, 2^100000 by
// the power, a division of a 30,000-digit number by one of 15,000 digits, the
// machine value of a million-digit leaf, and a 1,000-digit literal walked as
// a list down to "0".
#include <chrono>
#include <cstdio>
#include <string>

#include "values/dgts.h"
#include "values/ntgr.h"

namespace {

double since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  bool right = true;
  auto start = std::chrono::steady_clock::now();
  hand f("1");
  for (int64_t i = 2; i <= 1000; i++) f = ntgrmult(f, ntgrmake(i));
  std::string t = f.nodetext();
  bool ok = t.size() == 2568 && t.size() - t.find_last_not_of('0') - 1 == 249;
  right = right && ok;
  std::printf("1000! by ntgrmult: %zu digits, %.3f s, %s\n", t.size(), since(start), ok ? "right" : "WRONG");

  start = std::chrono::steady_clock::now();
  std::string p = ntgrpowr(hand("2"), hand("100000")).nodetext();
  ok = p.size() == 30103 && p.compare(0, 20, "99900209301438450794") == 0 &&
       p.compare(p.size() - 10, 10, "9883109376") == 0;
  right = right && ok;
  std::printf("2^100000 by ntgrpowr: %zu digits, %.3f s, %s\n", p.size(), since(start), ok ? "right" : "WRONG");

  std::string a, b;
  for (int i = 0; i < 30000; i++) a += char('1' + (i * 7) % 9);
  for (int i = 0; i < 15000; i++) b += char('1' + (i * 5 + 3) % 9);
  hand n(a), d("0" + b);
  start = std::chrono::steady_clock::now();
  hand q = ntgrquot(n, d), r = ntgrmodu(n, d);
  double took = since(start);
  // n = d * q + (n mod d) with q truncated and the remainder floored: for a
  // negative divisor and a remainder that is not 0 they differ by d.
  hand back = ntgrplus(ntgrplus(ntgrmult(d, q), r), hand(b));
  ok = back.nodetext() == a;
  right = right && ok;
  std::printf("30,000 / 15,000 digits by ntgrquot and ntgrmodu: %.3f s, %s\n", took, ok ? "right" : "WRONG");

  std::string m(1000000, '7');
  hand big(m);
  start = std::chrono::steady_clock::now();
  int64_t v = ntgrvalu(big);
  std::printf("ntgrvalu of a 1,000,000-digit leaf: %lld, %.3f s\n", (long long)v, since(start));

  std::string u = t.substr(0, 1000);
  start = std::chrono::steady_clock::now();
  int64_t steps = 0;
  while (u != "0") {
    dgtsfrst(u);
    u = dgtsrest(u);
    steps++;
  }
  std::printf("1,000-digit literal walked to \"0\": %lld elements, %.3f s\n", (long long)steps, since(start));
  return right ? 0 : 1;
}
