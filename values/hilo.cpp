/*
 * Judges a bit by its first character alone; hilobitv takes anything but 'I' as 0, without
 * asserting.
 */
#include "values/hilo.h"

#include "host/must.h"

bool hilohigh(hand p) { return p.t() == 'I'; }

uint64_t hilobitv(hand p, uint64_t v) { return hilohigh(p) ? v : 0; }

bool hilosane(hand p) { return p.t() == 'H' || p.t() == 'I'; }

void hilomust(hand s) { MUST(hilosane(s)); }
