/*
 * Strips a name's leading underscores, or folds the whole name into one number.
 */
#include "bytes/core.h"

#include "bytes/alow.h"
#include "bytes/cstr.h"
#include "bytes/strn.h"
#include "host/must.h"

std::string corestrp(std::string u) {
  size_t z = 0;
  while (z < u.size() && u[z] == '_') z++;
  std::string v = u.substr(z);
  MUST(cstrsize(v));
  return v;
}

std::string corenumb(const std::string& u) {
  size_t z = 0;
  while (z < u.size() && u[z] == '_') z++;
  std::string v = strnnull();
  for (size_t i = z; i < u.size(); i++) v = strnaddn(strnmuln(v, 27), alowfill(u[i]));
  v = strnmuln(v, 2);
  // Each underscore appends a 1 bit below the 0 just added: "__" goes 0, 1, 3.
  for (size_t i = 0; i < z; i++) v = strnaddn(strnmuln(v, 2), 1);
  return v;
}
