#include "terms/node.h"

#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "host/must.h"
#include "host/phys.h"

namespace {

uint64_t nodecount(const node* u) { return u->head & NODECOUNT; }

// The length cache a new leaf gets: digit and "[" leaves remember a length
// below 65,536; every other leaf, and longer texts, start with 0.
uint64_t nodefirstwide(int64_t len, char first) {
  bool measured = (first >= '0' && first <= '9') || first == '[';
  if (measured && len < 0x10000) return uint64_t(len);
  return 0;
}

// One release step: count - 1; answers the node when it has reached zero.
node* nodestep(node* u) {
  MUSTSAY(nodecount(u) != 0, "u->n");
  u->head -= 1;
  return nodecount(u) == 0 ? u : nullptr;
}

}  // namespace

// The byte lengths of the "[" leaves whose header cannot hold them: those of
// 65,536 bytes or more, and the one-byte leaf "[" whose length 1 reads as the
// mark for a text too long to cache. Such texts may hold NUL bytes and need
// not be balanced, so their length is remembered rather than measured. The
// table outlives every node (it is never destroyed).
std::unordered_map<const node*, uint64_t>& nodelong() {
  static auto* table = new std::unordered_map<const node*, uint64_t>();
  return *table;
}

node* nodeleaf(int64_t len, char first) {
  node* u = static_cast<node*>(std::malloc(size_t(len) + 9));
  if (!u) physgone();
  u->head = NODELEAFBIT | (nodefirstwide(len, first) << NODEWIDESHIFT);
  nodebody(u)[len] = 0;
  if (first == '[' && (len >= 0x10000 || len == 1)) nodelong().emplace(u, uint64_t(len));
  return u;
}

node* nodecstr(const char* text) {
  int64_t len = int64_t(std::strlen(text));
  node* u = nodeleaf(len, text[0]);
  std::memcpy(nodebody(u), text, size_t(len));
  return u;
}

node* nodestrg(std::string text) {
  int64_t len = int64_t(text.size());
  node* u = nodeleaf(len, len ? text[0] : 0);
  std::memcpy(nodebody(u), text.data(), size_t(len));
  return u;
}

node* nodepair(node* left, node* rght) {
  nodeapp* a = new nodeapp;
  a->head = 0;
  a->left = left;
  a->rght = rght;
  nodekeep(left);
  nodekeep(rght);
  return reinterpret_cast<node*>(a);
}

// The count has reached its limit: it wraps to 0 and the check fails.
void nodekeepfail(node* u) {
  u->head &= ~NODECOUNT;
  MUSTSAY(nodecount(u) != 0, "u->n");
}

// Frees left subtree, right subtree, then the node, without native recursion:
// an application whose count reached zero no longer needs its header or, once
// its left child is under way, its left pointer, so the pending applications
// are chained through those two fields (header 1: right child still to
// release, 2: only the node itself left).
void nodedropfree(node* u) {
  node* cur = nodestep(u);
  node* top = nullptr;
  for (;;) {
    if (cur) {
      if (nodegetu(cur)) {
        if (nodebody(cur)[0] == '[' && !nodelong().empty()) nodelong().erase(cur);
        std::free(cur);
        cur = nullptr;
        continue;
      }
      nodeapp* a = reinterpret_cast<nodeapp*>(cur);
      node* left = a->left;
      a->left = top;
      a->head = 1;
      top = cur;
      cur = nodestep(left);
      continue;
    }
    if (!top) return;
    nodeapp* a = reinterpret_cast<nodeapp*>(top);
    if (a->head == 1) {
      a->head = 2;
      cur = nodestep(a->rght);
      continue;
    }
    top = a->left;
    delete a;
  }
}

uint8_t nodesixb(const node* u) { return uint8_t((u->head >> NODEARITSHIFT) & NODEARITMASK); }

int64_t nodearit(const node* u) { return int64_t(nodesixb(u)) - NODEARITBIAS; }

void nodesetr(node* u, int64_t s) {
  MUSTSAY(s <= NODEARITLOCL, "s<= 11");
  MUSTSAY(s >= -NODEARITBIAS, "s>=-52");
  nodesets(u, uint8_t(s + NODEARITBIAS));
}

void nodesets(node* u, uint8_t s) {
  MUST(s<64);
  u->head = (u->head & ~(NODEARITMASK << NODEARITSHIFT)) | (uint64_t(s) << NODEARITSHIFT);
}

uint64_t nodewide(const node* u) { return (u->head >> NODEWIDESHIFT) & NODEWIDEMASK; }

uint64_t nodewidx(const node* u) { return nodewide(u); }

void nodesetw(node* u, uint64_t s) {
  MUSTSAY(s < NODEWIDELIMIT, "s<(1<<26)");
  u->head = (u->head & ~(NODEWIDEMASK << NODEWIDESHIFT)) | (s << NODEWIDESHIFT);
}

uint64_t nodevars(const node* u) {
  if (nodegetu(u)) {
    char first = nodebody(u)[0];
    if ((first >= '0' && first <= '9') || first == '[') return 0;
  } else if ((u->head >> NODETOPSHIFT) == NODESHOTBITS) {
    return 0;
  }
  return nodewide(u);
}

void nodesetf(node* u, bool f) {
  if (f)
    u->head |= NODEWORKBIT;
  else
    u->head &= ~NODEWORKBIT;
}

bool nodeflag(const node* u) {
  if (((u->head >> NODETOPSHIFT) & NODESEENBITS) == NODESHOTBITS) return false;
  return (u->head & NODEWORKBIT) != 0;
}

int64_t aritdecr(int64_t a) {
  if (a == NODEARITLOCL || a <= NODEARITLOWS) return a;
  return a - 1;
}

int64_t aritincr(int64_t a) {
  if (a == NODEARITLOCL || a <= NODEARITLOWS) return a;
  return a + 1;
}

int64_t aritchar(uint8_t b) { return b < 8 ? int64_t(b) + 40 : int64_t(b) + 92; }
