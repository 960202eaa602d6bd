// Opening brackets: "(", "[" and "{".
#pragma once

#include <cstdint>
#include <string>

bool liftsane(char u);
void liftmust(char u);

// Record layout entries "[" type slots "]", each slot "[" field "[" size "]]",
// a pad slot with an empty field name: inserts the field name of size i at
// offset h into entry k.
std::string liftslot(int64_t i, int64_t h, std::string name, std::string k);
