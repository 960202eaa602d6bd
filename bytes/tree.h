// tree: an ordered set of trnd nodes (bytes/trnd.h), kept balanced as a
// red-black tree with parent links. The holder keeps the root pointer, the
// peak, and passes its address to the operations on the whole tree; the
// empty tree is a null peak and a null link counts as a black node. Nodes
// keep their identity: insertion links the caller's node, removal frees that
// very node, and an exchange of two places moves the nodes, never their keys.
// The root may be red: insertion paints it black only when its repair meets
// the root as the red parent of a red node.
#pragma once

#include <cstdint>
#include <string>

#include "bytes/trnd.h"

void treeputs(trnd** peak, trnd* x);             // inserts x after every node not after it
// Removes p, a node of the tree, and frees it. The whole tree is checked
// first (assertions "treesane(peak)", "treedeep(peak)").
void treedrop(trnd** peak, trnd* p);
trnd* treelook(trnd** peak, const std::string& key);  // the first node in order of that key, or null
trnd* treeseek(trnd** peak, const std::string& key);  // the last node in order of that key, or null
trnd* treefind(trnd* p, const std::string& key);      // treelook within the subtree p (null: null)
trnd* treelast(trnd* p, const std::string& key);      // treeseek within the subtree p (null: null)
trnd* treelowe(trnd* p);                         // the leftmost node of the subtree p (null: null)
trnd* treelows(trnd** peak);                     // the first node of the tree
trnd* treehigh(trnd* p);                         // the rightmost node of the subtree p (null: null)
trnd* treehigs(trnd** peak);                     // the last node of the tree
trnd* treenext(trnd* p);                         // the next node in order, or null
trnd* treeprev(trnd* p);                         // the previous node in order, or null
trnd** treekids(trnd* u);                        // u's two child links; asserts "u"
// Rotates p toward side d (0 or 1): p's child on the other side, which must
// exist (assertion "S"), takes p's place with p as its child on side d.
// Answers that child.
trnd* treeturn(trnd** peak, trnd* p, int d);
// Links p as q's child on side d, or as the root when q is null, red, and
// repairs the colours on the way up.
void treefixi(trnd** peak, trnd* p, trnd* q, int d);
// Unlinks p, a black node without children that is not the root, and
// repairs the black heights.
void treefixd(trnd** peak, trnd* p);
// Exchanges the places of q and r in the tree, links and colours included,
// also when one is the other's parent; everything else stays with its node.
// Asserts "q&&r".
void treeswap(trnd** peak, trnd* q, trnd* r);
trnd* treeswpp(trnd* q, trnd* r, trnd* x);       // r for q, q for r, anything else as it is
// The links of the subtree p point back to their parents and no red node
// has a red child.
bool treeshap(trnd* p);
bool treesane(trnd** peak);                      // treeshap of the whole tree
// The black height of the subtree p, each null link counting 1; 0 when a
// link does not point back, a red node has a red child, two sides differ in
// black height or a child stands on the wrong side of its parent.
uint64_t treeblak(trnd* p);
uint64_t treedeep(trnd** peak);                  // treeblak of the whole tree
// The shape and colours of the subtree p: "0" for null, "{" left right "}"
// for a red node, "[" left right "]" for a black one.
std::string treeshow(trnd* p);
std::string treetext(trnd** peak);               // treeshow of the whole tree
