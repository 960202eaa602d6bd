#include "fuzz/fuzz.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "builtins/args.h"
#include "builtins/prim.h"
#include "engine/item.h"
#include "engine/boot.h"
#include "host/fuel.h"
#include "reader/cuss.h"
#include "reader/note.h"
#include "terms/both.h"
#include "terms/self.h"
#include "values/ntgr.h"

namespace {

// The steps one run may take, on either machine.
constexpr int64_t FUZZFUEL = 20000;

// The C bindings that fuzz input may call as they are: arithmetic, character
// classes, error numbers, the random generator (reseeded before every run),
// the byte-order conversions, and the constants (record sizes, flags, the two
// stream addresses) touch nothing outside their arguments and answers. Every
// other C binding answers "Z" (fuzzzeta), and so does every family joined
// later unless it is named here: process control (abort, assert, exit, raise,
// system: they end or leave the process), raw loads, stores and the heap
// (free, malloc, the get and set words, mem*, and the value primitive copy,
// which writes at an address), files, streams, directories and sockets,
// descriptor sets and select (they read and write a set at an address),
// signal (it changes what the process does on a signal), frexp and modf
// (they store a part at the address they are given), the time bindings that
// read or write a record at an address, and the string bindings that write
// (strcpy, strcat, strncpy, strncat, strtok, strtok_r, strdup's allocation).
const std::set<std::string> FUZZFREE = {
    "abs",    "acos",  "asin",  "atan",      "ceil",      "cos",         "cosh",       "erf",
    "erfc",   "exp",   "fabs",  "floor",     "fmod",      "hypot",      "labs",
    "ldexp",  "log",   "nextafter", "pow",       "sin",         "sinh",       "sqrt",
    "tan",    "tanh",  "isalnum", "isalpha", "isascii",   "isblank",     "isdigit",    "isgraph",
    "islower", "isprint", "ispunct", "isspace", "isupper", "toascii",   "tolower",    "toupper",
    "eacces", "ebadf", "econnaborted", "efault", "eintr", "einval",      "eio",        "emfile",
    "enfile", "enodev", "enomem", "enotsock", "enxio",    "eopnotsupp",  "eoverflow",  "errno",
    "ewouldblock", "strerror", "rand", "rand_max", "srand", "difftime",  "time_t",
    "htonl",  "htons", "ntohl", "ntohs",     "af_unspec", "ai_passive",  "sock_stream", "addrinfo",
    "gai_strerror", "dir", "dirent", "stderr", "stdout",
};

// The string bindings that only read: fuzzed, but a text argument given as
// an integer would be read at that address, and an end pointer other than 0
// written, so those answer "Z". Bit k of text (of zero) stands for argument
// k + 1.
struct fuzzread {
  unsigned text, zero;
};
const std::map<std::string, fuzzread> FUZZREAD = {
    {"atof", {1, 0}},    {"atoi", {1, 0}},        {"atol", {1, 0}},    {"getenv", {1, 0}},
    {"strcasecmp", {3, 0}}, {"strchr", {1, 0}},   {"strcmp", {3, 0}},  {"strlen", {1, 0}},
    {"strncasecmp", {3, 0}}, {"strncmp", {3, 0}}, {"strnlen", {1, 0}}, {"strpbrk", {3, 0}},
    {"strrchr", {1, 0}}, {"strspn", {3, 0}},      {"strstr", {3, 0}},  {"strtod", {1, 2}},
    {"strtol", {1, 2}},  {"strtoul", {1, 2}},
};

// Builtins whose answers hold addresses (of nodes, of a text inside a node,
// of the text strerror formats for an unknown number),
// which differ between two runs of one program: a run that can reach one is
// not compared between the machines.
const std::set<std::string> FUZZADDR = {"leak", "strchr", "strrchr", "strpbrk", "strstr", "strerror"};

hand fuzzzeta(hand) { return hand("Z"); }

struct fuzzorig {
  unsigned char arit;
  primfunc func;
  fuzzread read;
};

std::map<std::string, fuzzorig>& fuzzwrap() {
  static std::map<std::string, fuzzorig> wrapped;
  return wrapped;
}

// A reading string binding, called only when its text arguments are no
// integers and its end pointers 0.
hand fuzzguard(hand p) {
  hand head = p;
  while (head.p()) head = head.q();
  const fuzzorig& o = fuzzwrap().at(head.nodetext());
  for (int k = 1; k <= o.arit; ++k) {
    hand x = argsnumb(p, o.arit, k);
    bool integer = argskind(x) == 'i';
    if ((o.read.text >> (k - 1) & 1) && integer) return hand("Z");
    if ((o.read.zero >> (k - 1) & 1) && integer && ntgrvalu(x) != 0) return hand("Z");
  }
  return o.func(p);
}

// The rows of the fuzzing family, which every refill of the registry joins
// last, so that they replace the real ones.
std::vector<primrow>& fuzzrows() {
  static std::vector<primrow> rows;
  return rows;
}

// The display text a run ends with: the report as the driver writes it, or
// the result.
std::string fuzzshow(const note& e) {
  if (!noteokay(e)) return "\x1b[m" + cussshow(notetext(e));
  return selfshow(progrslt());
}

}  // namespace

void fuzzboot() {
  static bool booted = false;
  if (booted) return;
  booted = true;
  // The registry of builtins/ alone, before the engine links the C bindings.
  std::set<std::string> own;
  for (const auto& entry : primtabl()) own.insert(entry.first);
  bootinit();
  static std::deque<std::string> names;
  for (const auto& [name, slot] : primtabl()) {
    if (own.count(name) && name != "copy") continue;
    if (FUZZFREE.count(name)) continue;
    names.push_back(name);
    auto read = FUZZREAD.find(name);
    if (read == FUZZREAD.end()) {
      fuzzrows().push_back({names.back().c_str(), slot.arit, fuzzzeta});
    } else {
      fuzzwrap().emplace(name, fuzzorig{slot.arit, slot.func, read->second});
      fuzzrows().push_back({names.back().c_str(), slot.arit, fuzzguard});
    }
  }
  primlink(fuzzrows().data(), fuzzrows().size());
}

std::string fuzzchek(const std::string& text) {
  progrset();
  fuelfill(FUZZFUEL);
  note e = progload(0, text);
  if (noteokay(e)) e = progchek();
  return "\x1b[m" + cussshow(notetext(e));
}

fuzzpass fuzzruns(const std::string& text, progmach mach) {
  static char velk[] = "velk", file[] = "fuzz.velk";
  static char* argv[] = {velk, file, nullptr};
  progrset();
  std::srand(1);
  fuelfill(FUZZFUEL);
  note e = progload(0, text);
  if (noteokay(e)) e = progexec(argv, mach);
  fuzzpass out{fuzzshow(e), fuelgone(), true};
  for (const std::string& name : FUZZADDR)
    if (bothdefs().count(name)) out.fixed = false;
  return out;
}

void fuzzdone() {
  progrset();
  const int64_t live = itemlive();
  const size_t pooled = bothpool().size(), kept = bothkept().size();
  if (live == 0 && pooled == 0 && kept == 0) return;
  std::fprintf(stderr, "A reset left %lld objects of the compiled machine, %zu pooled leaves, %zu kept values.\n",
               static_cast<long long>(live), pooled, kept);
  std::abort();
}
