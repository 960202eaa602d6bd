// Integer arithmetic by size: the time of one ntgrmult (n by n digits), one
// ntgrquot with its ntgrmodu (2n by n digits), one ntgrpowr (7^e of n digits)
// and two ntgrplus (a sum of a positive and a negative number, "plus", and of
// two positive ones, "plus+"), for n from 1 digit to a million. The division
// is of two negative numbers, checked by c = b q + r with b < r <= 0.
// Usage: bench_ntgrsize [largest n, default 1000000]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>

#include "values/ntgr.h"

namespace {

std::mt19937_64 gen(11);

std::string digits(size_t n, bool neg) {
  std::string s(n, '0');
  for (char& c : s) c = char('0' + gen() % 10);
  s[0] = char('1' + gen() % 9);
  return neg ? "0" + s : s;
}

double cpu() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// Processor seconds per call of f (steadier than the clock on a busy
// machine), in batches that double until they take a tenth of a second.
template <typename F>
double timed(F f) {
  for (long reps = 1;; reps *= 2) {
    double start = cpu();
    for (long i = 0; i < reps; i++) f();
    double took = cpu() - start;
    if (took >= 0.1) return took / double(reps);
  }
}

void show(const char* what, double s) {
  if (s < 1e-3)
    std::printf(" %s %8.2f us", what, s * 1e6);
  else
    std::printf(" %s %8.2f ms", what, s * 1e3);
}

}  // namespace

int main(int argc, char** argv) {
  size_t most = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
  bool right = true;
  for (size_t n : {1, 2, 5, 9, 10, 19, 20, 40, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000}) {
    if (n > most) break;
    hand a(digits(n, false)), b(digits(n, true)), c(digits(2 * n, true)), d(digits(n, false));
    std::printf("%8zu digits:", n);
    show("mult", timed([&] { ntgrmult(a, b); }));
    hand q, r;
    show("quot+modu", timed([&] {
           q = ntgrquot(c, b);
           r = ntgrmodu(c, b);
         }));
    hand back = ntgrplus(ntgrmult(b, q), r);
    if (ntgrless(hand("0"), r) || !ntgrless(b, r) || ntgrless(back, c) || ntgrless(c, back)) {
      right = false;
      std::printf(" WRONG");
    }
    hand e = ntgrmake(int64_t(double(n) / std::log10(7.0)) + 1);
    show("powr", timed([&] { ntgrpowr(hand("7"), e); }));
    show("plus", timed([&] { ntgrplus(a, b); }));
    show("plus+", timed([&] { ntgrplus(a, d); }));
    std::printf("\n");
    std::fflush(stdout);
  }
  return right ? 0 : 1;
}
