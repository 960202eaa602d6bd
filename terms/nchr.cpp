/*
 * Classifies, names and pairs bracket characters, asserting on a wrong one.
 */
#include "terms/nchr.h"

#include "host/must.h"
#include "reader/fall.h"
#include "reader/lift.h"

bool nchrsane(char u) { return liftsane(u) || fallsane(u); }

void nchrmust(char u) { MUST(nchrsane(u), "nchrsane(u)"); }

std::string nchrname(char u) {
  nchrmust(u);
  if (u == '(' || u == ')') return "parenthesis";
  if (u == '[' || u == ']') return "bracket";
  return "wing";
}

// Order matters: a must pass the lift assertion and b the fall one, so a mismatch such as "(" with
// "]" gives false.
bool nchrmate(char a, char b) {
  liftmust(a);
  fallmust(b);
  return (a == '(' && b == ')') || (a == '[' && b == ']') || (a == '{' && b == '}');
}
