/*
 * Creates, frees and orders tree nodes and packs four small fields into each node's word. The
 * field readers and writers share trndfeld and trndsetf, which take a shift and a width, so the
 * constants below fix the layout for both directions. trndless reads the ordinal the same way, so
 * changing the key or ordinal of a linked node can break the tree's order.
 */
#include "bytes/trnd.h"

#include <utility>

namespace {

// Where each field of the word stands and how wide it is.
constexpr int trndaddrshift = 0, trndaddrbits = 30;
constexpr int trndordnshift = 30, trndordnbits = 30;
constexpr int trndkindshift = 60, trndkindbits = 3;
constexpr int trndcolrshift = 63, trndcolrbits = 1;

int64_t trndfeld(const trnd* u, int shift, int bits) {
  return int64_t((u->word >> shift) & ((uint64_t(1) << bits) - 1));
}

void trndsetf(trnd* u, int shift, int bits, int64_t v) {
  uint64_t mask = ((uint64_t(1) << bits) - 1) << shift;
  // Masking after the shift keeps an oversized v out of the neighbouring fields: a colour of 2 is
  // stored as 0.
  u->word = (u->word & ~mask) | ((uint64_t(v) << shift) & mask);
}

}  // namespace

trnd* trndnewe() { return new trnd; }

trnd* trndmake(std::string key, int64_t ordinal) {
  trnd* u = trndnewe();
  u->key = std::move(key);
  trndputo(u, ordinal);
  return u;
}

trnd* trndmako(int64_t ordinal) {
  trnd* u = trndnewe();
  trndputo(u, ordinal);
  return u;
}

void trnddele(trnd* u) { delete u; }

bool trndless(const trnd* x, const trnd* y) {
  if (x->key < y->key) return true;
  if (y->key < x->key) return false;
  // Ordinals compare as stored, 30 bits without sign: one given as -1 reads back as 1073741823 and
  // sorts last.
  return trndordn(x) < trndordn(y);
}

pair trndpair(const trnd* u) { return pairmake(u->key, int32_t(trndordn(u))); }

bool trndtrue() { return true; }

int64_t trndaddr(const trnd* u) { return trndfeld(u, trndaddrshift, trndaddrbits); }
int64_t trndordn(const trnd* u) { return trndfeld(u, trndordnshift, trndordnbits); }
int64_t trndkind(const trnd* u) { return trndfeld(u, trndkindshift, trndkindbits); }
bool trndwide(const trnd* u) { return trndkind(u) > 1; }
int64_t trndcolr(const trnd* u) { return trndfeld(u, trndcolrshift, trndcolrbits); }
void trndputa(trnd* u, int64_t a) { trndsetf(u, trndaddrshift, trndaddrbits, a); }
void trndputo(trnd* u, int64_t o) { trndsetf(u, trndordnshift, trndordnbits, o); }
void trndputk(trnd* u, int64_t k) { trndsetf(u, trndkindshift, trndkindbits, k); }
void trndputc(trnd* u, int64_t c) { trndsetf(u, trndcolrshift, trndcolrbits, c); }
