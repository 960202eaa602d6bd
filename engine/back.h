// Between the two machines' values: the exact term of the reference machine
// for an item of the compiled machine (for a builtin's arguments, the final
// expression and its report), and the item for a term a builtin answered.
#pragma once

#include "engine/item.h"
#include "terms/hand.h"

// The term x stands for. An object keeps the term built for it, so asking
// twice gives the same node and a shared value is built once.
hand backterm(item x);
// The item of a term in normal form: a small integer for the literal of one,
// the name of a definition with parameters, otherwise the node itself.
item backitem(const hand& h);
