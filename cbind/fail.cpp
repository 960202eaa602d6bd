/*
 * Answers error constants through bindcons, which leaves the kept error number alone, and reads
 * that number through bindcall. A program can therefore fetch constants between a failed call and
 * its look at errno without disturbing what it finds.
 */
#include "cbind/fail.h"

#include <cerrno>
#include <cstring>

#include "cbind/bind.h"

hand primeacces(hand p) { return bindcons(p, EACCES); }
hand primebadf(hand p) { return bindcons(p, EBADF); }
hand primeconnaborted(hand p) { return bindcons(p, ECONNABORTED); }
hand primefault(hand p) { return bindcons(p, EFAULT); }
hand primeintr(hand p) { return bindcons(p, EINTR); }
hand primeinval(hand p) { return bindcons(p, EINVAL); }
hand primeio(hand p) { return bindcons(p, EIO); }
hand primemfile(hand p) { return bindcons(p, EMFILE); }
hand primenfile(hand p) { return bindcons(p, ENFILE); }
hand primenodev(hand p) { return bindcons(p, ENODEV); }
hand primenomem(hand p) { return bindcons(p, ENOMEM); }
hand primenotsock(hand p) { return bindcons(p, ENOTSOCK); }
hand primenxio(hand p) { return bindcons(p, ENXIO); }
hand primeopnotsupp(hand p) { return bindcons(p, EOPNOTSUPP); }
hand primeoverflow(hand p) { return bindcons(p, EOVERFLOW); }
// bindrun has just loaded errno from the kept number, so the lambda reads what the last binding
// left, and the same value is stored back: asking twice gives the same answer.
hand primerrno(hand p) { return bindcall<fint>(p, [] { return errno; }); }
// POSIX lets this value equal EAGAIN, a name without a row here.
hand primewouldblock(hand p) { return bindcons(p, EWOULDBLOCK); }
// kint cuts first, so 2^32 + 2 asks for the message of 2. The text stays the library's: the
// program must not free it, and a later call may overwrite it.
hand primstrerror(hand p) { return bindcall<fadr, kint>(p, std::strerror); }

const primrow failrows[18] = {
    {"eacces", 0, primeacces},            {"ebadf", 0, primebadf},              {"econnaborted", 0, primeconnaborted},
    {"efault", 0, primefault},            {"eintr", 0, primeintr},              {"einval", 0, primeinval},
    {"eio", 0, primeio},                  {"emfile", 0, primemfile},            {"enfile", 0, primenfile},
    {"enodev", 0, primenodev},            {"enomem", 0, primenomem},            {"enotsock", 0, primenotsock},
    {"enxio", 0, primenxio},              {"eopnotsupp", 0, primeopnotsupp},    {"eoverflow", 0, primeoverflow},
    {"errno", 0, primerrno},              {"ewouldblock", 0, primewouldblock},  {"strerror", 1, primstrerror},
};
