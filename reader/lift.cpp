#include "reader/lift.h"

#include <cstring>

#include "bytes/cstr.h"
#include "bytes/long.h"
#include "bytes/term.h"
#include "host/must.h"
#include "values/addr.h"
#include "values/bits.h"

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

namespace {

// A length byte of a record: the byte at i read as signed, minus 32. The
// readers trust the record, but never read past its end.
int64_t liftlong(const std::string& r, int64_t i) {
  MUST(i >= 0 && i < cstrsize(r));
  return int64_t(static_cast<signed char>(r[size_t(i)])) - 32;
}

// The n bytes of r from i.
std::string liftcopy(const std::string& r, int64_t i, int64_t n) {
  MUST(i >= 0 && n >= 0 && i + n <= cstrsize(r));
  return r.substr(size_t(i), size_t(n));
}

}  // namespace

std::string liftmake(int32_t n, const std::string& a, const std::string& b, const std::string& c) {
  addrmust(n);
  termmust(a);
  termmust(b);
  bitsmust(c);
  return longbyts(n) + char(a.size() + 32) + a + char(b.size() + 32) + b + c;
}

int32_t liftnumb(const std::string& u) {
  MUST(cstrsize(u)>6);
  int32_t n;
  std::memcpy(&n, u.data(), sizeof n);
  return n;
}

std::string liftfrst(const std::string& r) { return liftcopy(r, 5, liftlong(r, 4)); }

std::string liftscnd(const std::string& r) {
  int64_t l1 = liftlong(r, 4);
  return liftcopy(r, l1 + 6, liftlong(r, l1 + 5));
}

std::string liftthrd(const std::string& r) {
  int64_t l1 = liftlong(r, 4);
  int64_t l2 = liftlong(r, l1 + 5);
  return liftcopy(r, l1 + l2 + 6, cstrsize(r) - (l1 + l2 + 6));
}
