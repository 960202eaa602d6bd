/*
 * Combines the lift and fall tests to classify, name and pair bracket characters, and orders
 * directory-entry names.
 */
#include "reader/nchr.h"

#include "host/must.h"
#include "reader/fall.h"
#include "reader/lift.h"
#include "bytes/char.h"
#include "bytes/cstr.h"

bool nchrsane(char u) { return liftsane(u) || fallsane(u); }

void nchrmust(char u) { MUST(nchrsane(u)); }

std::string nchrname(char u) {
  nchrmust(u);
  if (u == '(' || u == ')') return "parenthesis";
  if (u == '[' || u == ']') return "bracket";
  return "wing";
}

bool nchrmate(char a, char b) {
  liftmust(a);
  fallmust(b);
  return (a == '(' && b == ')') || (a == '[' && b == ']') || (a == '{' && b == '}');
}

bool nchrpost(char u) { return charpref(u); }

// Directories (a trailing "/") first; in each group "." and ".." lead, then
// byte order.
bool nchrpath(std::string a, std::string b) {
  bool x = cstrends(a, "/"), y = cstrends(b, "/");
  if (x && !y) return true;
  if (y && !x) return false;
  // Both slashes must go before comparing: '-' is below '/', so "a-/" would otherwise come before
  // "a/".
  if (x && y) {
    a.pop_back();
    b.pop_back();
  }
  // Equal names give false, or "." would come before itself and break strict ordering.
  if (a == b) return false;
  if (a == ".") return true;
  if (b == ".") return false;
  if (a == "..") return true;
  if (b == "..") return false;
  return a < b;
}
