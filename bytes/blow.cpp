/*
 * Byte-sized access to alow positions; blowchar leaves the range check to alowchar.
 */
#include "bytes/blow.h"

#include "bytes/alow.h"
#include "host/must.h"

bool blowsane(unsigned char u) { return u < 27; }

void blowmust(unsigned char u) { MUST(blowsane(u)); }

char blowchar(unsigned char u) { return alowchar(u); }
