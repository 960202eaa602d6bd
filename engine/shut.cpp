#include "engine/shut.h"

#include "host/must.h"
#include "terms/self.h"
#include "terms/shot.h"

bool shutsane(const hand& p) { return shotsane(p) || selffree(p) == 0; }

void shutmust(const hand& p) { MUST(shutsane(p)); }
