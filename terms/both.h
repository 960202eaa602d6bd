// Process-wide state and services: the definitions, flags, character-name and
// leaf-pool maps (each created on first use), start-up, the renaming log and
// the signal slots. The fatal report is in host/both.h.
#pragma once

#include <csignal>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "terms/hand.h"

using oathmap = std::map<std::string, hand>;          // definition name -> body
using bikemap = std::map<std::string, unsigned char>;  // name -> evaluation flag
using cardmap = std::map<std::string, std::string>;    // byte <-> bracket name
using poolmap = std::map<std::string, hand>;           // leaf text -> shared leaf

oathmap& bothdefs();  // oath: definition name -> body
bikemap& bothflag();  // bike: definition name -> evaluation flag
cardmap& bothchar();  // card: byte <-> bracket name (filled by caremapc)
poolmap& bothpool();  // pool: leaf text -> the shared leaf
// The values whose addresses the program has taken (the builtin leak): each
// is held here for good, so that its address stays valid; reset lets go.
std::vector<hand>& bothkept();

void bothinit();  // start-up: checks the platform, seeds the random word
void bothwipe(char* buffer, int64_t s);  // zeroes the first s bytes; asserts "s>=0"
bool bothsane();  // the platform is what the system takes for granted
void bothmust();  // asserts "bothsane()"

// Appends text to the renaming log "/tmp/quob.log" (fileappd: a log that
// cannot be opened safely or written is skipped without a report).
void bothlogs(const std::string& text);

// The signal-handler table: 32 slots, made zeroed on first use and never
// freed; slot i is null or points to a heap-held handle of the handler term
// for signal i.
hand** bothsigs();

// How a handler term runs: applied to the signal number as a natural and
// reduced, the result dropped. The reduction machine lies above this folder,
// so the engine installs the runner at start-up; until then, and after
// bothhook(nullptr), a signal finds no runner and does nothing.
using bothrunr = void (*)(const hand& handler, int32_t g);
void bothhook(bothrunr run);  // installs the runner of handler terms (null: none)

// The signal handler: records that the signal g (0 to 31) has come, and
// nothing else, since reducing a term allocates; any other signal does
// nothing. The handler term runs when a machine next polls.
void bothsign(int32_t g);

// Not 0 while a signal has been recorded whose handler term has not run.
extern volatile std::sig_atomic_t bothrang;

// Hands the handler term of every signal recorded since the last call, by
// its number, to the installed runner; an empty slot does nothing. Signals
// that come while a handler term runs are run at a later poll, never inside
// it.
void bothtend();

// Lets go of every handler term, gives its signal the default action back
// and forgets the signals recorded: a reset leaves no handler of an earlier
// program.
void bothcalm();

// What a machine does between two steps: one load of the flag when no
// signal has come.
inline void bothpoll() {
  if (bothrang) bothtend();
}

// Debugging aids that nothing in a run calls.
void bothshow(const std::string& a);  // writes the bytes of a to standard output, nothing added
// Appends a to "/tmp/both.bug" the way the renaming log is written (fileappd);
// a must end with a newline (assertion on cstrends).
void bothdump(const std::string& a);
unsigned char* bothbits();  // four bytes: 1, 0, 1, 0
uint64_t* bothzero();       // a word, 0 at start
int32_t* bothnone();        // -1 at start
char** bothcell();          // a pointer to 8 zeroed bytes, made on the first call and never freed
// "Z" and 65,535 newlines, made on the first call that finds the text empty.
std::string& bothnlnl();
