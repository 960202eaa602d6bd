#include "cbind/sock.h"

#include <arpa/inet.h>
#include <cstdint>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "cbind/bind.h"

static_assert(sizeof(socklen_t) == 4, "length cells of 4 bytes");

namespace {

// recv, recvfrom, send and sendto answer ssize_t; a program gets the int.
int sockrecv(int s, void* b, uint32_t n, int f) { return int(recv(s, b, n, f)); }
int sockfrom(int s, void* b, uint32_t n, int f, sockaddr* a, socklen_t* l) {
  return int(recvfrom(s, b, n, f, a, l));
}
// A peer that has gone answers -1 with EPIPE rather than SIGPIPE, without
// changing what the process does with SIGPIPE for anything else.
int socksend(int s, const char* t, uint32_t n, int f) { return int(send(s, t, n, f | MSG_NOSIGNAL)); }
int sockto(int s, const char* t, uint32_t n, int f, const sockaddr* a, uint32_t l) {
  return int(sendto(s, t, n, f | MSG_NOSIGNAL, a, l));
}

}  // namespace

hand primaccept(hand p) { return bindcall<fint, kint, kadr, kadr>(p, accept); }
hand primaddrinfo(hand p) { return bindcons(p, sizeof(addrinfo)); }
hand primaf_unspec(hand p) { return bindcons(p, AF_UNSPEC); }
hand primai_passive(hand p) { return bindcons(p, AI_PASSIVE); }
hand primbind(hand p) { return bindcall<fint, kint, kadr, kint>(p, bind); }
hand primclosesocket(hand p) { return bindcall<fint, kint>(p, close); }
hand primconnect(hand p) { return bindcall<fint, kint, kadr, kint>(p, connect); }
hand primfreeaddrinfo(hand p) { return bindcall<funit, kadr>(p, freeaddrinfo); }
hand primgai_strerror(hand p) { return bindcall<fadr, kint>(p, gai_strerror); }
hand primgethostname(hand p) { return bindcall<fint, kadr, kcount>(p, gethostname); }
hand primgetaddrinfo(hand p) { return bindcall<fint, kadr, kadr, kadr, kadr>(p, getaddrinfo); }
hand primgetnameinfo(hand p) {
  return bindcall<fint, kadr, kint, kadr, kint, kadr, kint, kint>(p, getnameinfo);
}
hand primgetpeername(hand p) { return bindcall<fint, kint, kadr, kadr>(p, getpeername); }
hand primhtonl(hand p) { return bindcall<fnat, kint>(p, [](uint32_t v) { return htonl(v); }); }
hand primhtons(hand p) { return bindcall<fnat, kshort>(p, [](uint16_t v) { return htons(v); }); }
hand priminet_ntop(hand p) {
  return bindcall<fadr, kint, kadr, kadr, ksize>(
      p, [](int f, const void* a, char* b, uint64_t n) { return inet_ntop(f, a, b, socklen_t(n)); });
}
hand priminet_pton(hand p) { return bindcall<fint, kint, kadr, kadr>(p, inet_pton); }
hand primlisten(hand p) { return bindcall<fint, kint, kint>(p, listen); }
hand primntohl(hand p) { return bindcall<fnat, kint>(p, [](uint32_t v) { return ntohl(v); }); }
hand primntohs(hand p) { return bindcall<fnat, kshort>(p, [](uint16_t v) { return ntohs(v); }); }
hand primrecv(hand p) { return bindcall<fint, kint, kadr, kcount, kint>(p, sockrecv); }
hand primrecvfrom(hand p) { return bindcall<fint, kint, kadr, kcount, kint, kadr, kadr>(p, sockfrom); }
hand primsend(hand p) { return bindcall<fint, kint, ktext, kcount, kint>(p, socksend); }
hand primsendto(hand p) { return bindcall<fint, kint, ktext, kcount, kint, kadr, kint>(p, sockto); }
hand primsetsockopt(hand p) { return bindcall<fint, kint, kint, kint, kadr, kint>(p, setsockopt); }
hand primshutdown(hand p) { return bindcall<fint, kint, kint>(p, shutdown); }
hand primsock_stream(hand p) { return bindcons(p, SOCK_STREAM); }
hand primsocket(hand p) { return bindcall<fint, kint, kint, kint>(p, socket); }

const primrow sockrows[28] = {
    {"accept", 3, primaccept},           {"addrinfo", 0, primaddrinfo},
    {"af_unspec", 0, primaf_unspec},     {"ai_passive", 0, primai_passive},
    {"bind", 3, primbind},               {"closesocket", 1, primclosesocket},
    {"connect", 3, primconnect},         {"freeaddrinfo", 1, primfreeaddrinfo},
    {"gai_strerror", 1, primgai_strerror}, {"getaddrinfo", 4, primgetaddrinfo},
    {"gethostname", 2, primgethostname}, {"getnameinfo", 7, primgetnameinfo},
    {"getpeername", 3, primgetpeername}, {"htonl", 1, primhtonl},
    {"htons", 1, primhtons},             {"inet_ntop", 4, priminet_ntop},
    {"inet_pton", 3, priminet_pton},     {"listen", 2, primlisten},
    {"ntohl", 1, primntohl},             {"ntohs", 1, primntohs},
    {"recv", 4, primrecv},               {"recvfrom", 6, primrecvfrom},
    {"send", 4, primsend},               {"sendto", 6, primsendto},
    {"setsockopt", 5, primsetsockopt},   {"shutdown", 2, primshutdown},
    {"sock_stream", 0, primsock_stream}, {"socket", 3, primsocket},
};
