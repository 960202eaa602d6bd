/*
 * Reads one byte off a zits value by flattening it to a single bracket text and decoding the first
 * element found there.
 */
#include "terms/strd.h"

#include <string>

#include "host/must.h"
#include "terms/care.h"
#include "terms/shot.h"

bool strdsane(hand p) { return shotsane(p); }

void strdmust(hand p) {
  bool ok = strdsane(p);
  MUSTSAY(ok, "strdsane(p)");
}

char strdchar(hand p) {
  strdmust(p);
  std::string t = shotflat(p).nodetext();
  if (t.size() == 2) return '!';
  bool bracket = t[1] == '[' || t[1] == ']';
  // caremate gives a bracket without partner its own index, here 1.
  if (bracket && caremate(t)[1] == 1) return t[1];  // a bracket without partner
  if (t[1] != '[') return t[1];
  switch (t[2]) {
    case 'p': return '\n';
    case 'q': return '[';
    case 'r': return ']';
    default: return '!';
  }
}
