#include "reader/lift.h"

#include "host/must.h"

bool liftsane(char u) { return u == '(' || u == '[' || u == '{'; }

void liftmust(char u) { MUST(liftsane(u), "liftsane(u)"); }
