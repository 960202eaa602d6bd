// Terms: constructors, the analysis cached in each node's header (arity,
// redex flag, free-letter mask, string mark) with the predicates built on it,
// substitution, the checker's rewrites and the printers. One file a job:
// selfscan.cpp the analysis, selfsubs.cpp constructors and substitution,
// selfchek.cpp the checker rewrites, selfprnt.cpp the printers.
#pragma once

#include <cstdint>
#include <string>

#include "terms/hand.h"

hand selfpair(hand l, hand r);
hand selfstrg(std::string text);
hand selfcstr(const char* text);
hand selfunar(hand g, hand a);
hand selfbina(hand g, hand a, hand b);
hand selftern(hand g, hand a, hand b, hand c);
hand selfquat(hand g, hand a, hand b, hand c, hand d);

// Analysis. Every predicate that reads a cached field analyses the term first.
void selfscan(hand p);
int64_t selfarit(hand p);
bool selfdone(hand p);
bool selfwork(hand p);
uint64_t selffree(hand p);
bool selfhasv(hand p, char k);
bool selfshot(hand p);
bool selfatom(hand p);
char selfform(hand p);  // 'u' lambda, 'i' let, 'o' anything else; never analyses
bool selfsimp(hand p);
char selfkind(hand p);  // 'e' real, 'a' post, 'u' zits, 'i' integer, 'o' dyadic, 'w' iron
int64_t selfrefc(hand p);
hand selfhead(hand p);
bool selfgetu(hand p);
bool selfgetp(hand p);

// Substitution and structural operations.
hand selfsubs(hand p, hand a, char k);
bool selfsame(hand p, hand q);
hand selfbeta(hand p);
hand selfrept(hand p, hand r, hand s);

// Checker rewrites: plain tree walks that neither consult the definitions nor
// analyse a node. Rewritten applications are always new nodes.
hand selfquot(hand p);
hand selfpatt(hand p);
hand selfkeyn(hand p);
hand selfkeyl(hand p);
hand selfglob(hand p);
hand selfrepl(hand p, hand a, const std::string& name);
hand selfbadk(hand p);

// Printers: source text, display text of a result, hexadecimal leaves.
// A byte for which selflone holds stands alone as a one-character token, so
// the printers put nothing between it and its neighbour.
bool selflone(unsigned char c);
std::string selftext(hand p);
std::string selfshow(hand p);
std::string selfhexa(hand p);
