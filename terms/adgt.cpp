#include "terms/adgt.h"

#include "host/must.h"
#include "terms/self.h"

bool adgtsane(char c) { return c >= '0' && c <= '9'; }

void adgtmust(char c) { MUSTSAY(adgtsane(c), "adgtsane(u)"); }

int32_t adgtvalu(char c) {
  adgtmust(c);
  return c - '0';
}

namespace {

// The four trees: 'k' K, 'a' ((J K) K), 'b' ((J K) ((J K) K)), 'c' ((J ((J K) K)) K).
hand adgttree(char form) {
  auto k = [] { return selfcstr("K"); };
  auto j = [] { return selfcstr("J"); };
  switch (form) {
    case 'a': return selfbina(j(), k(), k());
    case 'b': return selfbina(j(), k(), selfbina(j(), k(), k()));
    case 'c': return selfbina(j(), selfbina(j(), k(), k()), k());
    default: return k();
  }
}

}  // namespace

hand adgtcolt(char c) {
  adgtmust(c);
  return adgttree("kbabkcacbc"[c - '0']);
}

hand adgtcoli(char c) {
  adgtmust(c);
  return adgttree("bkbackcacb"[c - '0']);
}
