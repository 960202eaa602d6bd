// Bare names, under which definitions are stored: a run of alow characters,
// or one byte 1-31, 'A'-'Z', 127-255 or an operator character of song.
#pragma once

#include <string>

bool nudesane(const std::string& nude);  // nude is a bare definition name
void nudemust(const std::string& nude);  // asserts "nudesane(nude)"
