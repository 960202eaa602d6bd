#include "terms/nude.h"

#include "host/must.h"
#include "bytes/alow.h"
#include "bytes/cite.h"
#include "terms/name.h"

bool nudesane(const std::string& nude) {
  if (nude.empty()) return false;
  if (alowtest(nude[0])) return alowname(nude);
  // A one-byte written name is its own bare name; a song character is bare only.
  return nude.size() == 1 && (namesane(nude) || citelist(nude[0]));
}

void nudemust(const std::string& nude) { MUST(nudesane(nude)); }
