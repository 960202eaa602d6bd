#include "terms/both.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "bytes/cstr.h"
#include "bytes/rand.h"
#include "host/lims.h"
#include "host/must.h"
#include "terms/file.h"

oathmap& bothdefs() {
  static oathmap oath;
  return oath;
}

bikemap& bothflag() {
  static bikemap bike;
  return bike;
}

cardmap& bothchar() {
  static cardmap card;
  return card;
}

poolmap& bothpool() {
  static poolmap pool;
  return pool;
}

std::vector<hand>& bothkept() {
  static std::vector<hand> kept;
  return kept;
}

hand** bothsigs() {
  static hand** table = nullptr;
  if (!table) table = static_cast<hand**>(std::calloc(LIMSSIGS, sizeof(hand*)));
  return table;
}

namespace {

bothrunr& bothrunner() {
  static bothrunr run = nullptr;
  return run;
}

}  // namespace

void bothhook(bothrunr run) { bothrunner() = run; }

volatile std::sig_atomic_t bothrang = 0;

namespace {

// One flag a signal, set by the signal handler and cleared when its handler
// term is handed on.
volatile std::sig_atomic_t bothcame[LIMSSIGS];

}  // namespace

void bothsign(int32_t g) {
  if (g < 0 || g >= LIMSSIGS) return;
  bothcame[g] = 1;
  bothrang = 1;
}

void bothtend() {
  static bool busy = false;
  if (busy) return;
  busy = true;
  bothrang = 0;
  bool came[LIMSSIGS];
  for (int32_t g = 0; g < LIMSSIGS; ++g) {
    came[g] = bothcame[g] != 0;
    if (came[g]) bothcame[g] = 0;
  }
  for (int32_t g = 0; g < LIMSSIGS; ++g) {
    if (!came[g]) continue;
    hand* slot = bothsigs()[g];
    // The handler term may install another in its own slot while it runs.
    if (slot && bothrunner()) bothrunner()(hand(*slot), g);
  }
  busy = false;
}

void bothcalm() {
  hand** slots = bothsigs();
  for (int32_t g = 0; g < LIMSSIGS; ++g) {
    if (!slots[g]) continue;
    std::signal(g, SIG_DFL);
    delete slots[g];
    slots[g] = nullptr;
  }
  for (int32_t g = 0; g < LIMSSIGS; ++g) bothcame[g] = 0;
  bothrang = 0;
}

// What the rest of the system takes for granted about this platform.
bool bothsane() {
  return CHAR_BIT == 8 && sizeof(void*) == 8 && sizeof(long) == 8 && sizeof(long long) == 8 &&
         sizeof(int) == 4 && sizeof(short) == 2 && sizeof(double) == 8 && sizeof(size_t) == 8 &&
         sizeof(std::time_t) == 8 && sizeof(nodeapp) == 24;
}

void bothmust() { MUST(bothsane()); }

// Linux has no socket library to start and no text mode to switch off, so
// start-up only checks the platform and seeds the random word.
void bothinit() {
  bothmust();
  *randseed() = uint64_t(std::time(nullptr));
}

void bothwipe(char* buffer, int64_t s) {
  MUST(s>=0);
  if (s) std::memset(buffer, 0, size_t(s));
}

void bothlogs(const std::string& text) { fileappd("/tmp/quob.log", text); }

void bothshow(const std::string& a) { std::fwrite(a.data(), 1, a.size(), stdout); }

void bothdump(const std::string& a) {
  MUST(cstrends(a, "\n"));
  fileappd("/tmp/both.bug", a);
}

unsigned char* bothbits() {
  static unsigned char bits[4] = {1, 0, 1, 0};
  return bits;
}

uint64_t* bothzero() {
  static uint64_t zero = 0;
  return &zero;
}

int32_t* bothnone() {
  static int32_t none = -1;
  return &none;
}

char** bothcell() {
  static char* cell = static_cast<char*>(std::calloc(8, 1));
  return &cell;
}

std::string& bothnlnl() {
  static std::string text;
  if (text.empty()) {
    text = cstrzero(65536);
    for (char& c : text) c = '\n';
    text[0] = 'Z';
  }
  return text;
}
