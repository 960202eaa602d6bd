// wait: descriptor sets, waiting on them with select, and signal handlers.
// A descriptor set is this platform's fd_set in the program's memory, passed
// by address and changed only through the platform's own operations; a
// descriptor outside 0 to FD_SETSIZE - 1 leaves a set as it is and is in no
// set. The registry lists fd_set alone: the other bodies are here so that
// the family is whole, and no program can name them.
//
// signal stores a handler term in the signal table (bothsigs) and installs
// the signal handler bothsign, which only records that the signal came: the
// machine reduces the term, applied to the signal's number, between two of
// its steps.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primfd_set(hand p);        // adds the descriptor a1 to the set at a2
hand primfdclr(hand p);         // removes the descriptor a1 from the set at a2
hand primfdisset(hand p);       // not 0 when the descriptor a1 is in the set at a2
hand primfdzero(hand p);        // empties the set at a1
hand primfdsetmax(hand p);      // FD_SETSIZE, the descriptors a set can hold
hand primfdsetbytes(hand p);    // the size of a set in bytes
hand primselect(hand p);        // waits on the sets a2, a3, a4 of descriptors below a1, at most the time at a5
hand primsignal(hand p);        // a2 becomes the handler term of the signal a1; "0" restores its default
hand primfour(hand p);          // the size of a length cell (socklen_t)

// The family's rows, for the registry: fd_set.
extern const primrow waitrows[1];
