// The calling convention every builtin follows. A builtin of arity n receives
// the whole saturated application ((...((name a1) a2)...) an); argument k is
// the argument part of the node reached by taking function parts n - k times.
// It takes all its arguments first, tests their kinds in argument order,
// answers the leaf "Z" at the first failing test without doing anything, and
// lets every handle go on every path.
#pragma once

#include <cstdint>

#include "terms/hand.h"

// Argument k (1 to n) of an application of arity n; the head leaf for k = 0.
hand argsnumb(const hand& p, int n, int k);

// The kind letter that builtins test: 'a' post, 'e' real, 'i' integer,
// 'o' dyadic number, 'u' zits, 'w' iron. A number form that passes the kind
// test of its shape but cannot be read (a later cell that is no boolean cell,
// a tail that is no literal, a digit leaf with other bytes) counts as iron,
// so every builtin answers "Z" for it.
char argskind(const hand& p);

// The two arguments of a builtin of arity 2 and their kind letters, tested
// in argument order: the second is not tested when the first is iron, and
// counts as iron then too.
struct argstwin {
  hand x, y;
  char kx, ky;
};
argstwin argsboth(const hand& p);  // the two arguments of a binary builtin and their kinds

// The two arguments of a builtin of arity 2 as machine words, when both are
// integer leaves that fit one (ntgrfits): the small-integer paths of the
// operators take them so, and every other pair takes the exact path.
bool argsword(const hand& p, int64_t& x, int64_t& y);

// Nothing but the call itself holds the argument x: the application of the
// redex, the machine's list of the redex's arguments and the builtin's own
// handle, a count of exactly 3. A post for which this holds may be edited in
// place (cork and tail): no other term, frame, handle, table or leaked address
// can see the change. Test it while the builtin holds x in one handle only.
bool argslone(const hand& x);

// A result of `bytes` bytes fits in what the process may still allocate
// (physroom); a builtin answers "Z" before it builds one that does not.
bool argsroom(uint64_t bytes);

// The texts of x, and of x and y together, can be copied into new ones: the
// bytes of posts and zits (for a zits made by appending, the summed lengths
// of its leaves, a bound on its flat text), held three times over on the
// way to a new leaf, fit (argsroom). Other values count nothing. Every
// builtin that flattens or copies a text asks first.
bool argsflat(const hand& x);
bool argsflat(const hand& x, const hand& y);

// What one application node of a result costs: the node and the
// allocator's words around it.
constexpr uint64_t ARGSCELL = sizeof(nodeapp) + 16;

// x spelled out as a tree, none of its applications shared, fits (argsroom):
// a cell an application. A builtin that makes every application anew asks
// first, since a term that shares its parts may spell out a tree far larger
// than itself.
bool argstree(const hand& x);

// The leaf "Z", "K" or "H".
hand argszero();
hand argsbool(bool b);  // "K" for true, "H" for false
