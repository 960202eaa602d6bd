// fail: the error numbers. errno answers the C library's error number as
// the program's last library call left it (no binding resets it); the
// constants are this platform's values of the error names a program
// compares it with, and strerror gives the library's message for one.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primeacces(hand p);        // EACCES: permission denied
hand primebadf(hand p);         // EBADF: not an open descriptor
hand primeconnaborted(hand p);  // ECONNABORTED: connection aborted
hand primefault(hand p);        // EFAULT: bad address
hand primeintr(hand p);         // EINTR: interrupted by a signal
hand primeinval(hand p);        // EINVAL: invalid argument
hand primeio(hand p);           // EIO: input or output error
hand primemfile(hand p);        // EMFILE: too many open files in the process
hand primenfile(hand p);        // ENFILE: too many open files in the system
hand primenodev(hand p);        // ENODEV: no such device
hand primenomem(hand p);        // ENOMEM: out of memory
hand primenotsock(hand p);      // ENOTSOCK: not a socket
hand primenxio(hand p);         // ENXIO: no such device or address
hand primeopnotsupp(hand p);    // EOPNOTSUPP: operation not supported
hand primeoverflow(hand p);     // EOVERFLOW: value too large for its type
hand primerrno(hand p);         // the current error number
hand primewouldblock(hand p);   // EWOULDBLOCK: the operation would block
hand primstrerror(hand p);      // the address of the library's message for the number a1

// The family's rows, for the registry.
extern const primrow failrows[18];
