// fold: the directory bindings: a directory stream opened on the path at an
// address, its entries read one by one, and the sizes of the two records.
// Streams and entries travel as the integers of their addresses; an entry
// belongs to its stream and lasts until the stream's next read or close.
// The null address opens and reads nothing: it answers 0 with the error
// number EFAULT, where the library would crash.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primclosedir(hand p);  // closes the directory stream a1: 0, or -1 on failure
hand primdir(hand p);       // the size of the directory stream record: 0, it is opaque here
hand primdirent(hand p);    // the size of the directory entry record
hand primopendir(hand p);   // a directory stream on the path at the address a1; 0 on failure
hand primreaddir(hand p);   // the address of the next entry of the stream a1; 0 after the last

// The family's rows, for the registry.
extern const primrow foldrows[5];
