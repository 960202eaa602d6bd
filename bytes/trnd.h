// trnd: the node record of the string-keyed red-black tree (bytes/tree.h).
// A node is made with new and destroyed with delete; it keeps its identity
// for as long as it is in a tree.
#pragma once

#include <cstdint>
#include <string>

#include "bytes/pair.h"

// One tree node. The word packs, from bit 0 up: a 30-bit number of the
// holder's own (trndaddr), the 30-bit ordinal that orders nodes of equal key
// (trndordn), a 3-bit kind (trndkind) and the colour bit, 1 red and 0 black
// (trndcolr).
struct trnd {
  std::string key;               // the first sort key
  std::string body;              // the holder's own text; no tree operation reads it
  trnd* parent = nullptr;        // null at the root
  trnd* kids[2] = {nullptr, nullptr};  // [0] left, [1] right; null where there is none
  uint64_t word = 0;
};

trnd* trndnewe();                         // a node with empty texts, no links and the word 0
trnd* trndmake(std::string key, int64_t ordinal);  // a new node of that key and ordinal
trnd* trndmako(int64_t ordinal);          // a new node of that ordinal and the empty key
void trnddele(trnd* u);                   // destroys the node; nothing for null
// x comes before y: its key is less in byte order, or the keys are equal and
// its ordinal is less.
bool trndless(const trnd* x, const trnd* y);
pair trndpair(const trnd* u);             // the key and the ordinal
bool trndtrue();                          // always true

// Fields of the word. Each writer replaces only its own field, the argument
// cut to the field's width first.
int64_t trndaddr(const trnd* u);          // bits 0-29
int64_t trndordn(const trnd* u);          // bits 30-59, the ordinal
int64_t trndkind(const trnd* u);          // bits 60-62
bool trndwide(const trnd* u);             // the kind is neither 0 nor 1
int64_t trndcolr(const trnd* u);          // bit 63: 1 red, 0 black
void trndputa(trnd* u, int64_t a);        // sets bits 0-29
void trndputo(trnd* u, int64_t o);        // sets the ordinal
void trndputk(trnd* u, int64_t k);        // sets the kind
void trndputc(trnd* u, int64_t c);        // sets the colour from the lowest bit of c
