// zits strings held in nodes (shot): a "[" leaf "[" e1 ... en "]", or an
// application (l r) of two shots, the value l with r appended as its last
// element. An element of a leaf is one byte other than "[" and "]" (a
// character, which a program sees as the tree of its bracket name) or a
// balanced bracket group (a nested value). Values are never changed in place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "terms/hand.h"

bool shotsane(hand p);  // p is a zits
void shotmust(hand p);  // asserts "shotsane(p)"
bool shotleaf(hand p);  // guarded: the value is empty, its text is "[]"
bool shotnull(hand p);  // the text is "[]", unchecked
bool shotsome(hand p);  // guarded: not empty

// All elements but the last, and the last as a value. An application gives
// its stored child; a leaf gives a new leaf (a character comes back as the
// leaf of its bracket name). Both assert "!shotleaf(p)".
hand shotleft(hand p);
hand shotrght(hand p);  // the last element as a value

// The tree view: "K" for the empty value, else ((J left) right) of the views
// of shotleft and shotrght, every cell with new "J" and "K" leaves.
hand shotlist(hand p);

// One-leaf bracket text: appended sides whose text is a bracket name become
// their character; groups inside a leaf's own text stay as they are. A leaf is
// returned as the same node.
hand shotflat(hand p);
std::string shottext(hand p);  // shotflat's text without the outer brackets
hand shotmake(std::string s);  // new leaf "[" + s + "]"
bool shotless(hand p, hand q);  // shottext order, bytes unsigned
bool shotgteq(hand p, hand q);  // not shotless(p, q)

int64_t shotlong(hand p);  // number of elements, unchecked
// Where each top-level element of a leaf text begins, then the position of
// its closing "]": element k is the bytes from cuts[k] up to cuts[k + 1].
std::vector<int64_t> shotcuts(std::string_view t);
int64_t shotsize(hand p);  // summed text length of all leaves
// The same, a bound on the length of the flat text, counted only until it
// passes most: a value appended to itself n times is a small tree of 2^n
// bytes, so the walk stops there and answers a number above most.
uint64_t shotbulk(hand p, uint64_t most);
hand shotflip(hand p);     // top-level elements reversed, as one leaf
// r with element a replaced by q (0 to n-1 from the front, -1 to -n from the
// back); "Z" for the empty r and for an index outside.
hand shotsett(int64_t a, hand q, hand r);
hand shotnorm(hand p);  // the normal form: one leaf, names folded into characters

// The value as a natural (strn) through the pairing of tree numbers; the
// number literal of it is shotnumb (values/shot.h).
std::string shotstrn(hand p);
