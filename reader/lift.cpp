#include "reader/lift.h"

#include "host/must.h"
#include "bytes/long.h"

bool liftsane(char u) { return u == '(' || u == '[' || u == '{'; }

void liftmust(char u) { MUST(liftsane(u)); }

// Inserts field name of size i at offset h into a type entry k, splitting the
// pad slot that covers it.
std::string liftslot(int64_t i, int64_t h, std::string name, std::string k) {
  int64_t l = 0;
  size_t m = k.find('[', 1);
  int64_t n = 0;
  size_t end = 0;
  for (;;) {
    MUST(m < k.size() && k[m] == '[');
    size_t open = k.find('[', m + 1);
    size_t close = k.find(']', open + 1);
    n = std::stoll(k.substr(open + 1, close - open - 1));
    end = close + 2;  // past the slot's closing "]]"
    if (h < l + n) break;
    l += n;
    m = end;
  }
  MUST(l+n>=i+h);
  MUST(k[m+1]=='[');
  std::string slot;
  if (h != l) slot += "[[" + longdeci(h - l) + "]]";
  slot += "[" + name + "[" + longdeci(i) + "]]";
  if (l + n - i - h != 0) slot += "[[" + longdeci(l + n - i - h) + "]]";
  return k.substr(0, m) + slot + k.substr(end);
}
