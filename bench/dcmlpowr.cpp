// 2^100000 as a decimal digit string and its text: 30,103 digits.
#include <chrono>
#include <cstdio>
#include <string>

#include "values/dcml.h"

int main() {
  auto start = std::chrono::steady_clock::now();
  // The exponent is written lowest digit first, so "000001" is 100000.
  std::string p = dcmlpowr("2", "000001");
  std::string text = dcmltext(p);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // 100000 * log10(2) is about 30102.9996, hence 30,103 digits. The size is tested first, so
  // text.size() - 10 cannot wrap below zero in the last comparison.
  bool right = text.size() == 30103 && text.compare(0, 20, "99900209301438450794") == 0 &&
               text.compare(text.size() - 10, 10, "9883109376") == 0;
  std::printf("dcmlpowr 2^100000 + dcmltext: %zu digits, %.20s...%s, %.3f s, %s\n", text.size(), text.c_str(),
              text.c_str() + text.size() - 10, seconds, right ? "right" : "WRONG");
  return right ? 0 : 1;
}
