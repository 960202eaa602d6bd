// Reference-counted tree nodes: leaves carry a byte text, applications two
// children. Every node starts with one 64-bit header word, handled through
// shifts and masks only (programs can observe it):
//   bits  0-29  n     reference count
//   bits 30-55  wide  length cache or free-letter mask
//   bits 56-61  arit  arity + 52 (0: not analysed)
//   bit  62     work  redex flag
//   bit  63     u     leaf
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

struct node {
  uint64_t head;
};

// An application: the header followed by its two children.
struct nodeapp {
  uint64_t head;
  node* left;
  node* rght;
};

constexpr uint64_t NODECOUNT = (uint64_t(1) << 30) - 1;
constexpr int NODEWIDESHIFT = 30;
constexpr uint64_t NODEWIDEMASK = (uint64_t(1) << 26) - 1;
constexpr int NODEARITSHIFT = 56;
constexpr uint64_t NODEARITMASK = 63;
constexpr uint64_t NODEWORKBIT = uint64_t(1) << 62;
constexpr uint64_t NODELEAFBIT = uint64_t(1) << 63;
constexpr uint64_t NODEWIDELIMIT = NODEWIDEMASK + 1;  // the first length the wide field cannot hold
constexpr int NODETOPSHIFT = 56;         // the top byte: arity field, redex flag, leaf bit
constexpr uint64_t NODESEENBITS = 0x7F;  // the top byte's arity field and redex flag: 0 until analysed
constexpr uint64_t NODESHOTBITS = 0x40;  // ... of a zits node: arity field 0 with the flag (arity 1)
constexpr uint64_t NODESHOTLEAF = 0xC0;  // the whole top byte of an analysed "[" leaf
constexpr int64_t NODEARITBIAS = 52;     // the arity field holds arity + 52, so arities run -52 to 11
constexpr int64_t NODEARITLOCL = 11;     // the arity of a local variable, above every definition's
constexpr int64_t NODEARITLOWS = -51;    // arities at or below it stay as they are under a step
constexpr uint64_t NODETOOLONGDGTS = 0x3FFFFFF;  // digit leaf too long to cache
constexpr uint64_t NODETOOLONGSHOT = 1;          // "[" leaf too long to cache

node* nodecstr(const char* text);
node* nodestrg(std::string text);
node* nodepair(node* left, node* rght);
// Acquire and release; the common cases are inline, the count limits and the
// freeing of a node out of line.
void nodekeepfail(node* u);
void nodedropfree(node* u);
inline void nodekeep(node* u) {
  if ((u->head & NODECOUNT) == NODECOUNT) nodekeepfail(u);
  u->head += 1;
}
inline void nodedrop(node* u) {
  if ((u->head & NODECOUNT) > 1) {
    u->head -= 1;
    return;
  }
  nodedropfree(u);
}

inline bool nodegetu(const node* u) { return (u->head & NODELEAFBIT) != 0; }
uint8_t nodesixb(const node* u);
int64_t nodearit(const node* u);
void nodesetr(node* u, int64_t s);
void nodesets(node* u, uint8_t s);
uint64_t nodewide(const node* u);
uint64_t nodewidx(const node* u);
void nodesetw(node* u, uint64_t s);
uint64_t nodevars(const node* u);
void nodesetf(node* u, bool f);
bool nodeflag(const node* u);

int64_t aritdecr(int64_t a);
int64_t aritincr(int64_t a);
int64_t aritchar(uint8_t b);

// Raw body access, for the handle class and the few modules that own node storage.
inline char* nodebody(node* u) { return reinterpret_cast<char*>(u) + sizeof(uint64_t); }
inline const char* nodebody(const node* u) { return reinterpret_cast<const char*>(u) + sizeof(uint64_t); }
inline node* nodeleft(const node* u) { return reinterpret_cast<const nodeapp*>(u)->left; }
inline node* noderght(const node* u) { return reinterpret_cast<const nodeapp*>(u)->rght; }

// Lengths of the "[" leaves too long for their header's cache (and of the
// one-byte leaf "["), kept beside the nodes.
std::unordered_map<const node*, uint64_t>& nodelong();

// A leaf of len text bytes (and the closing NUL) with the header set by the
// creation rule, the text left for the caller to write; count 0.
node* nodeleaf(int64_t len, char first);
