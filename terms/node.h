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

// The header word; a leaf's text or an application's children follow.
struct node {
  uint64_t head;
};

// An application: the header followed by its two children.
struct nodeapp {
  uint64_t head;
  node* left;
  node* rght;
};

constexpr uint64_t NODECOUNT = (uint64_t(1) << 30) - 1;  // bits 0-29: the reference count, at most 2^30 - 1
constexpr int NODEWIDESHIFT = 30;  // bits 30-55: wide, a length cache or free-letter mask
constexpr uint64_t NODEWIDEMASK = (uint64_t(1) << 26) - 1;  // ... its 26 bits
constexpr int NODEARITSHIFT = 56;  // bits 56-61: arit, arity + 52 (0: not analysed)
constexpr uint64_t NODEARITMASK = 63;  // ... its 6 bits
constexpr uint64_t NODEWORKBIT = uint64_t(1) << 62;  // bit 62: work, a redex lies inside
constexpr uint64_t NODELEAFBIT = uint64_t(1) << 63;  // bit 63: u, the node is a leaf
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

node* nodecstr(const char* text);  // a new leaf of a NUL-terminated text; count 0
node* nodestrg(std::string text);  // a new leaf of all the bytes; count 0
node* nodepair(node* left, node* rght);  // a new application of two nodes, acquiring both; count 0
// Acquire and release; the common cases are inline, the count limits and the
// freeing of a node out of line.
void nodekeepfail(node* u);  // the count limit: the assertion "u->n"
void nodedropfree(node* u);  // the last release: frees u, then releases its children
// Acquires one reference.
inline void nodekeep(node* u) {
  if ((u->head & NODECOUNT) == NODECOUNT) nodekeepfail(u);
  u->head += 1;
}
// Releases one reference; the last frees the node.
inline void nodedrop(node* u) {
  if ((u->head & NODECOUNT) > 1) {
    u->head -= 1;
    return;
  }
  nodedropfree(u);
}

inline bool nodegetu(const node* u) { return (u->head & NODELEAFBIT) != 0; }  // the node is a leaf
uint8_t nodesixb(const node* u);  // the raw arity field
int64_t nodearit(const node* u);  // the arity: the field - 52
void nodesetr(node* u, int64_t s);  // stores arity s; asserts -52 <= s <= 11
void nodesets(node* u, uint8_t s);  // stores the raw arity field s < 64
uint64_t nodewide(const node* u);  // the wide field
uint64_t nodewidx(const node* u);  // the wide field
void nodesetw(node* u, uint64_t s);  // stores the wide field s < 2^26
uint64_t nodevars(const node* u);  // the free-letter mask: 0 for digit and "[" leaves and zits pairs
void nodesetf(node* u, bool f);  // sets or clears the redex flag
bool nodeflag(const node* u);  // the redex flag; false for a zits pair

int64_t aritdecr(int64_t a);  // the arity with one more argument applied
int64_t aritincr(int64_t a);  // the arity with one more leading lambda
int64_t aritchar(uint8_t b);  // the byte b + 40 below 8, else b + 92

// Raw body access, for the handle class and the few modules that own node storage.
inline char* nodebody(node* u) { return reinterpret_cast<char*>(u) + sizeof(uint64_t); }
// A leaf's text.
inline const char* nodebody(const node* u) { return reinterpret_cast<const char*>(u) + sizeof(uint64_t); }
// An application's function part.
inline node* nodeleft(const node* u) { return reinterpret_cast<const nodeapp*>(u)->left; }
// An application's argument.
inline node* noderght(const node* u) { return reinterpret_cast<const nodeapp*>(u)->rght; }

// Lengths of the "[" leaves too long for their header's cache (and of the
// one-byte leaf "["), kept beside the nodes.
std::unordered_map<const node*, uint64_t>& nodelong();

// A leaf of len text bytes (and the closing NUL) with the header set by the
// creation rule, the text left for the caller to write; count 0.
node* nodeleaf(int64_t len, char first);
