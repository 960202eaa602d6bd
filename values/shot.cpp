/*
 * Turns a zits value into a decimal leaf through its code.
 */
#include "values/shot.h"

#include "bytes/strn.h"
#include "terms/shot.h"
#include "values/bits.h"
#include "values/dgts.h"

hand shotnumb(hand p) { return hand(bitsdeci(strnincr(shotstrn(p)))); }
