// Closed terms: no free letter.
#pragma once

#include "terms/hand.h"

bool shutsane(const hand& p);
void shutmust(const hand& p);
