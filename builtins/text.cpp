#include "builtins/text.h"

#include "builtins/args.h"
#include "host/must.h"
#include "terms/shot.h"
#include "values/crcl.h"
#include "values/ntgr.h"

bool textlike(hand p) {
  char k = argskind(p);
  return k == 'a' || k == 'i' || k == 'u';
}

textcptr textcstr(hand p) {
  char m = argskind(p);
  if (m == 'i') return textcptr{p, ntgrptrb(p)};
  if (m == 'u') {
    hand f = shotflat(p);
    const char* s = f.s();
    return textcptr{f, s};
  }
  MUST(m == 'a', "m=='a'");
  return textcptr{p, p.s() + crclbody(p)};
}
