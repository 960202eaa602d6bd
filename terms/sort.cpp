#include "terms/sort.h"

#include "host/must.h"

void sortvect(std::vector<std::string>& k, sortfunc fn) {
  std::vector<std::string> j = k;
  sortmerg(j, k, fn, 0, int64_t(k.size()));
}

// Sorts the n strings of k from position m, with j as scratch of the same size.
void sortmerg(std::vector<std::string>& j, std::vector<std::string>& k, sortfunc fn, uint64_t m, int64_t n) {
  if (n < 2) return;
  MUST(j.size()==k.size());
  MUSTSAY(m + uint64_t(n) <= j.size(), "m+n<=j.size()");
  int64_t h = n / 2;
  sortmerg(j, k, fn, m, h);
  sortmerg(j, k, fn, m + uint64_t(h), n - h);
  uint64_t a = m, b = m + uint64_t(h), amid = b, bend = m + uint64_t(n);
  for (uint64_t o = m; o < bend; ++o) {
    if (a == amid) j[o] = k[b++];
    else if (b == bend) j[o] = k[a++];
    else if (fn(k[a], k[b])) j[o] = k[a++];
    else j[o] = k[b++];
  }
  for (uint64_t o = m; o < bend; ++o) k[o] = j[o];
}
