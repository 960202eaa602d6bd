/*
 * Checks addresses by range; addrvalu returns its argument without that check.
 */
#include "values/addr.h"

#include "host/must.h"

bool addrsane(int32_t u) { return u >= 0 && u <= 0x3FFFFFFF; }

void addrmust(int32_t u) { MUST(addrsane(u)); }

int32_t addrvalu(int32_t u) { return u; }
