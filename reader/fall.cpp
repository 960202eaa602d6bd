/*
 * Tests for a closing bracket; fallmust ends the process on any other character.
 */
#include "reader/fall.h"

#include "host/must.h"

bool fallsane(char u) { return u == ')' || u == ']' || u == '}'; }

void fallmust(char u) { MUST(fallsane(u)); }
