/*
 * Checks written names by their first byte and strips the brackets from operator names.
 */
#include "terms/name.h"

#include "host/must.h"
#include "bytes/alow.h"
#include "bytes/cite.h"

// One byte 1-31, 'A'-'Z' or 127-255: the one-byte names that are written as
// they are stored.
static bool nameloan(unsigned char b) { return (b >= 1 && b <= 31) || (b >= 'A' && b <= 'Z') || b >= 127; }

bool namesane(const std::string& name) {
  if (name.empty()) return false;
  if (alowtest(name[0])) return alowname(name);
  // The size is tested first, so name[2] exists when it is read.
  if (name[0] == '[') return name.size() == 3 && name[2] == ']' && citelist(name[1]);
  // The cast keeps bytes above 127 from turning negative where char is signed.
  return name.size() == 1 && nameloan((unsigned char)name[0]);
}

void namemust(const std::string& name) { MUST(namesane(name)); }

std::string namenude(std::string name) {
  namemust(name);
  if (name.size() == 3 && name[0] == '[') return name.substr(1, 1);
  return name;
}

bool namelthn(const std::string& a, const std::string& b) { return a < b; }
