// shot (values part): the zits conversion that needs number literals, which
// lie above the zits strings of terms/shot.h.
#pragma once

#include "terms/hand.h"

// The number literal whose code is shotstrn(p) + 1: "0" for the empty value.
hand shotnumb(hand p);
