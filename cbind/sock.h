// sock: the socket bindings. A socket is this platform's descriptor, an int,
// so a socket argument reaches the call as its low 32 bits and closesocket is
// close(2). Address records, length cells, hints and the lists of name lookup
// are the program's memory (or the library's), laid out and read with the raw
// memory bindings and passed by address; their layouts are this platform's
// (the record "addrinfo" of the definition `_`). Counts and buffer lengths are
// the low 32 bits of their integers read unsigned. send and sendto never let
// a closed peer end the process: they answer -1 with errno EPIPE instead.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primaccept(hand p);        // the next connection on the listening socket a1; -1 when none
hand primaddrinfo(hand p);      // the size of the address-information record
hand primaf_unspec(hand p);     // AF_UNSPEC, the unspecified address family
hand primai_passive(hand p);    // AI_PASSIVE, the lookup flag for addresses to bind
hand primbind(hand p);          // gives the socket a1 the address a2 of a3 bytes; 0 or -1
hand primclosesocket(hand p);   // closes the socket a1; 0 or -1
hand primconnect(hand p);       // connects the socket a1 to the address a2 of a3 bytes; 0 or -1
hand primfreeaddrinfo(hand p);  // gives the list a1 of getaddrinfo back
hand primgai_strerror(hand p);  // the address of the library's text for the status a1
hand primgethostname(hand p);   // writes this host's name into a1 of a2 bytes; 0 or -1
hand primgetaddrinfo(hand p);   // looks the host a1 and service a2 up under the hints a3; the list into a4
hand primgetnameinfo(hand p);   // host and service texts of the address a1 into the buffers a3, a5
hand primgetpeername(hand p);   // the peer's address of the socket a1 into a2, its length in a3
hand primhtonl(hand p);         // the low 32 bits of a1 in network byte order
hand primhtons(hand p);         // the low 16 bits of a1 in network byte order
hand priminet_ntop(hand p);     // the text of the binary address a2 of family a1 into a3 of a4 bytes
hand priminet_pton(hand p);     // the binary address of family a1 for the text a2 into a3; 1, 0 or -1
hand primlisten(hand p);        // makes a1 a listening socket with the backlog a2; 0 or -1
hand primntohl(hand p);         // the low 32 bits of a1 from network byte order
hand primntohs(hand p);         // the low 16 bits of a1 from network byte order
hand primrecv(hand p);          // receives at most a3 bytes into a2; the count, 0 at the end, or -1
hand primrecvfrom(hand p);      // the same, the sender's address into a5, its length in a6
hand primsend(hand p);          // sends a3 bytes of the text a2; the count or -1
hand primsendto(hand p);        // the same, to the address a5 of a6 bytes
hand primsetsockopt(hand p);    // sets the option a3 at the level a2 to the a5 bytes at a4; 0 or -1
hand primshutdown(hand p);      // shuts the direction a2 of the socket a1 down; 0 or -1
hand primsock_stream(hand p);   // SOCK_STREAM, the stream socket type
hand primsocket(hand p);        // a new socket of family a1, type a2 and protocol a3; -1 when none

// The family's rows, for the registry.
extern const primrow sockrows[28];
