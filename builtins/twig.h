// Tree views, each of arity 1: leaf tells whether a tree is empty, left and
// rght give its two subtrees. A tree is a zits string (its left subtree all
// elements but the last, its right subtree the last element) or a tree term
// V (X J) t of a tree cell t, the leaf "K" or J l r; each answers in the form
// it was given.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

// A tree term by its shape alone: V (X J) t, the leaves told by their first
// byte; nothing of t is looked at.
bool twigterm(const hand& x);

hand primleaf(hand p);  // the builtin leaf
hand primleft(hand p);  // the builtin left
hand primrght(hand p);  // the builtin rght

extern const primrow twigrows[3];  // the family's rows for the registry
