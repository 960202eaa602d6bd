// Closed terms: no free letter.
#pragma once

#include "terms/hand.h"

bool shutsane(const hand& p);  // p is closed: a zits, or no free letter
void shutmust(const hand& p);  // asserts "shutsane(p)"
