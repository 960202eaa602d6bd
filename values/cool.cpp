/*
 * Tests and reads booleans and makes small leaves; coolmask goes through coolbool, so a handle
 * that is no boolean stops it instead of giving 0.
 */
#include "values/cool.h"

#include <utility>

#include "host/must.h"
#include "bytes/char.h"
#include "terms/self.h"

bool coolsane(hand p) { return p.t() == 'H' || p.t() == 'K'; }

void coolmust(hand p) { MUST(coolsane(p)); }

bool coolbool(hand p) {
  coolmust(p);
  return p.t() == 'K';
}

uint64_t coolmask(hand b, uint64_t v) { return coolbool(b) ? v : 0; }

hand coolleaf(char c) { return selfstrg(charstrg(c)); }

hand coolstrg(std::string s) { return selfstrg(std::move(s)); }

std::string coolchar(char c) { return charstrg(c); }
