#include "bytes/rand.h"

#include <cstdlib>

#include "bytes/word.h"

namespace {

// The generator's registers. Each shift register reads out the binary digits
// of a counter's values below their leading 1, lowest first, then takes the
// counter's next value: randhigh starts at 2 and goes on with the seed word
// plus 1, 2, ...; randlows counts with randlowc from 2, and the repeater
// randtwin gives each of its bits twice.
uint64_t randhigh = 2;
uint64_t randlows = 2;
uint64_t randlowc = 2;
uint8_t randtwin = 1;

}  // namespace

uint64_t* randseed() {
  static uint64_t seed = 2;
  return &seed;
}

bool randnext() {
  uint64_t& s = *randseed();
  if (s < 2) s = 2;
  if (randhigh == 1) randhigh = ++s;
  bool a = randhigh % 2;
  randhigh /= 2;
  // b is the bit randhigh gives next: the lowest digit of the seed's next value.
  bool b = randhigh == 1 ? s % 2 == 0 : randhigh % 2;
  bool c;
  if (randtwin == 1) {
    if (randlows == 1) randlows = ++randlowc;
    c = randlows % 2;
    randlows /= 2;
    randtwin = c ? 3 : 2;
  } else {
    c = randtwin % 2;
    randtwin /= 2;
  }
  return a ^ b ^ c;
}

int32_t randword() {
  uint64_t w = 0;
  for (int64_t i = 0; i < 31; ++i) w = wordsetb(i, randnext(), w);
  return int32_t(w);
}

bool randbool() { return std::rand() % 2 == 1; }

uint64_t randwide() {
  uint64_t w = 0;
  for (int64_t i = 63; i >= 0; --i) w = wordsetb(i, randbool(), w);
  return w;
}

int64_t randbyte() { return std::rand() % 255 + 11; }
