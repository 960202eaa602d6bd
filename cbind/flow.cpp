/*
 * Binds the stream and descriptor functions so that a null stream yields a failure value and
 * EFAULT instead of a library call. bindcall converts the arguments, the lambda made by flowsafe
 * checks the stream pointers and calls on, and bindrun keeps whatever errno is left. Functions
 * that take no stream, or for which a null one has a meaning, are bound bare.
 */
#include "cbind/flow.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "cbind/bind.h"
#include "host/hold.h"

namespace {

// Chosen for FILE* alone: on an equally good match a plain function beats the template below.
bool flownull(std::FILE* f) { return f == nullptr; }
template <class T>
bool flownull(const T&) {
  // Other parameters never count as null, so a null buffer, such as a2 of setbuf, still reaches
  // the library.
  return false;
}

// The stream function f, except that it answers `none` and sets EFAULT when
// any of its streams is the null stream.
template <class R, class... A, class N>
auto flowsafe(R (*f)(A...), N none) {
  // The parameter types must come from f. They make bindaddr convert to FILE* before flownull
  // looks at it; with generic parameters the template overload would see a bindaddr and let the
  // null stream through.
  return [f, none](A... a) -> R {
    if ((flownull(a) || ...)) {
      // Enough to report the failure, as bindrun stores errno right after the lambda returns.
      errno = EFAULT;
      // The cast fits one plain constant to each result type: -1 becomes the long of ftell, 0 the
      // size_t of fread, nullptr the char pointer of fgets.
      return R(none);
    }
    return f(a...);
  };
}
// Without a result there is no failure value to give, so EFAULT is the only sign that the call was
// skipped.
template <class... A>
auto flowsafe(void (*f)(A...)) {
  return [f](A... a) {
    if ((flownull(a) || ...))
      errno = EFAULT;
    else
      f(a...);
  };
}

// read and write count in size_t here; the program's count is the low 32
// bits of its integer, unsigned, and the answer fits an int.
int flowread(int d, void* b, int n) { return int(read(d, b, uint32_t(n))); }
// The step through uint32_t stops a negative count from widening with its sign: -1 asks for
// 4294967295 bytes, not 2^64 - 1.
int flowwrit(int d, const char* t, int n) { return int(write(d, t, uint32_t(n))); }

}  // namespace

hand primclearerr(hand p) { return bindcall<funit, kadr>(p, flowsafe(std::clearerr)); }
hand primclose(hand p) { return bindcall<fint, ksize>(p, holdshut); }
hand primfclose(hand p) { return bindcall<fint, kadr>(p, flowsafe(std::fclose, EOF)); }
hand primfdopen(hand p) { return bindcall<fadr, kint, ktext>(p, fdopen); }
hand primfeof(hand p) { return bindcall<fint, kadr>(p, flowsafe(std::feof, 0)); }
hand primferror(hand p) { return bindcall<fint, kadr>(p, flowsafe(std::ferror, 0)); }
// Bare on purpose of its argument: fflush takes the null stream as a request to flush all output
// streams, which flowsafe would turn into a failure.
hand primfflush(hand p) { return bindcall<fint, kadr>(p, std::fflush); }
hand primfgetc(hand p) { return bindcall<fint, kadr>(p, flowsafe(std::fgetc, EOF)); }
hand primfgetpos(hand p) { return bindcall<fint, kadr, kadr>(p, flowsafe(std::fgetpos, -1)); }
// 0 stands for the end of the file, a read error and a null stream alike; feof, ferror and the
// error number tell them apart.
hand primfgets(hand p) { return bindcall<fadr, kadr, kint, kadr>(p, flowsafe(std::fgets, nullptr)); }
hand primfileno(hand p) { return bindcall<fint, kadr>(p, flowsafe(fileno, -1)); }
hand primfopen(hand p) { return bindcall<fadr, ktext, ktext>(p, std::fopen); }
hand primfputc(hand p) { return bindcall<fint, kint, kadr>(p, flowsafe(std::fputc, EOF)); }
// a1 must be the address of NUL-terminated bytes, where puts takes a text value.
hand primfputs(hand p) { return bindcall<fint, kadr, kadr>(p, flowsafe(std::fputs, EOF)); }
hand primfread(hand p) { return bindcall<fnat, kadr, ksize, ksize, kadr>(p, flowsafe(std::fread, 0)); }
hand primfseek(hand p) { return bindcall<fint, kadr, klong, kint>(p, flowsafe(std::fseek, -1)); }
hand primfsetpos(hand p) { return bindcall<fint, kadr, kadr>(p, flowsafe(std::fsetpos, -1)); }
hand primftell(hand p) { return bindcall<flong, kadr>(p, flowsafe(std::ftell, -1)); }
// knat answers "Z" for a negative size or count, while the ksize of fread would pass -1 on as 2^64
// - 1.
hand primfwrite(hand p) { return bindcall<fsize, ktext, knat, knat, kadr>(p, flowsafe(std::fwrite, 0)); }
hand primgetc(hand p) { return bindcall<fint, kadr>(p, flowsafe(std::getc, EOF)); }
hand primgetchar(hand p) { return bindcall<fint>(p, std::getchar); }
hand primperror(hand p) { return bindcall<funit, ktext>(p, std::perror); }
hand primputc(hand p) { return bindcall<fint, kint, kadr>(p, flowsafe(std::putc, EOF)); }
hand primputchar(hand p) { return bindcall<fint, kint>(p, std::putchar); }
hand primputs(hand p) { return bindcall<fint, ktext>(p, std::puts); }
hand primread(hand p) { return bindcall<fint, kint, kadr, kint>(p, flowread); }
hand primremove(hand p) { return bindcall<fint, ktext>(p, std::remove); }
hand primrename(hand p) { return bindcall<fint, ktext, ktext>(p, std::rename); }
hand primrewind(hand p) { return bindcall<funit, kadr>(p, flowsafe(std::rewind)); }
hand primsetbuf(hand p) { return bindcall<funit, kadr, kadr>(p, flowsafe(std::setbuf)); }
hand primstderr(hand p) { return bindcall<fadr>(p, [] { return stderr; }); }
hand primstdout(hand p) { return bindcall<fadr>(p, [] { return stdout; }); }
hand primtmpfile(hand p) { return bindcall<fadr>(p, std::tmpfile); }
// Null is a valid argument here: the name then lies in static storage that a later call may
// overwrite.
hand primtmpnam(hand p) { return bindcall<fadr, kadr>(p, std::tmpnam); }
hand primungetc(hand p) { return bindcall<fint, kint, kadr>(p, flowsafe(std::ungetc, EOF)); }
// The count comes from the program and a NUL does not end the write, so a3 must not exceed the
// bytes that the text holds.
hand primwrite(hand p) { return bindcall<fint, kint, ktext, kint>(p, flowwrit); }

// The number in a row matches the count of parameter kinds that its binding gives bindcall; change
// both together.
const primrow flowrows[36] = {
    {"clearerr", 1, primclearerr}, {"close", 1, primclose},     {"fclose", 1, primfclose},
    {"fdopen", 2, primfdopen},     {"feof", 1, primfeof},       {"ferror", 1, primferror},
    {"fflush", 1, primfflush},     {"fgetc", 1, primfgetc},     {"fgetpos", 2, primfgetpos},
    {"fgets", 3, primfgets},       {"fileno", 1, primfileno},   {"fopen", 2, primfopen},
    {"fputc", 2, primfputc},       {"fputs", 2, primfputs},     {"fread", 4, primfread},
    {"fseek", 3, primfseek},       {"fsetpos", 2, primfsetpos}, {"ftell", 1, primftell},
    {"fwrite", 4, primfwrite},     {"getc", 1, primgetc},       {"getchar", 0, primgetchar},
    {"perror", 1, primperror},     {"putc", 2, primputc},       {"putchar", 1, primputchar},
    {"puts", 1, primputs},         {"read", 3, primread},       {"remove", 1, primremove},
    {"rename", 2, primrename},     {"rewind", 1, primrewind},   {"setbuf", 2, primsetbuf},
    {"stderr", 0, primstderr},     {"stdout", 0, primstdout},   {"tmpfile", 0, primtmpfile},
    {"tmpnam", 1, primtmpnam},     {"ungetc", 2, primungetc},   {"write", 3, primwrite},
};
