// Terms: constructors, the analysis cached in each node's header (arity,
// redex flag, free-letter mask, string mark) with the predicates built on it,
// substitution, the checker's rewrites and the printers. One file a job:
// selfscan.cpp the analysis, selfsubs.cpp constructors and substitution,
// selfchek.cpp the checker rewrites, selfprnt.cpp the printers.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

hand selfpair(hand l, hand r);  // a new application (l r)
hand selfstrg(std::string text);  // a new leaf of all the bytes
hand selfcstr(const char* text);  // a new leaf of a NUL-terminated text
hand selfunar(hand g, hand a);  // (g a)
hand selfbina(hand g, hand a, hand b);  // ((g a) b)
hand selftern(hand g, hand a, hand b, hand c);  // (((g a) b) c)
hand selfquat(hand g, hand a, hand b, hand c, hand d);  // ((((g a) b) c) d)

// Analysis. Every predicate that reads a cached field analyses the term first.
void selfscan(hand p);
int64_t selfarit(hand p);  // the arity: 1 for a zits, negative for an over-application
bool selfdone(hand p);  // p needs no further reduction
bool selfwork(hand p);  // a redex lies inside p; false for a zits
uint64_t selffree(hand p);  // the free-letter mask; 0 for a zits
bool selfhasv(hand p, char k);  // the letter k is free in p
bool selfshot(hand p);  // p is a zits
bool selfatom(hand p);  // a leaf or a zits
char selfform(hand p);  // 'u' lambda, 'i' let, 'o' anything else; never analyses
// The first bytes of the heads whose saturated applications contract with
// their arguments unreduced (the lazy heads); every other head is strict.
inline constexpr char SELFLAZY[] = "ABCDEFHIJKLNQRTUVXZ&|";
bool selfsimp(hand p);  // the head of p is a lazy head
char selfkind(hand p);  // 'e' real, 'a' post, 'u' zits, 'i' integer, 'o' dyadic, 'w' iron
int64_t selfrefc(hand p);  // the node's reference count, the call's own included
hand selfhead(hand p);  // the head atom: function parts followed down to an atom
bool selfgetu(hand p);  // p is a leaf
bool selfgetp(hand p);  // p is an application

// Substitution and structural operations.
hand selfsubs(hand p, hand a, char k);
bool selfsame(hand p, hand q);  // p and q are equal trees
hand selfbeta(hand p);  // p reduced by substitution of its lambdas and lets
hand selfrept(hand p, hand r, hand s);  // p with every subterm equal to s replaced by r

// Checker rewrites: plain tree walks that neither consult the definitions nor
// analyse a node. Rewritten applications are always new nodes.
hand selfquot(hand p);
hand selfpatt(hand p);  // pair-pattern lets made plain lets
hand selfkeyn(hand p);  // the binder keys that are not one letter
hand selfkeyl(hand p);  // the binder keys that are one letter
hand selfglob(hand p);  // the global names p refers to
hand selfrepl(hand p, hand a, const std::string& name);  // p with every leaf of the given text replaced by a
hand selfbadk(hand p);  // the first binder whose key is no name; an empty leaf when none

// Printers: source text, display text of a result, hexadecimal leaves.
// A byte for which selflone holds stands alone as a one-character token, so
// the printers put nothing between it and its neighbour.
bool selflone(unsigned char c);
std::string selftext(hand p);  // the source text
std::string selfshow(hand p);  // the display text of a result
std::string selfhexa(hand p);  // the text with leaves in hexadecimal
