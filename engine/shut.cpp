/*
 * Tells the atoms among closed terms from the pairs and contracts one redex at a time. shutstep
 * finds the head, has shutargs normalise the arguments unless the head is lazy, and picks the rule
 * by the head: the builtin table first, then zits, lambda, let and number literals, and last the
 * definitions. An argument that still has work ends in shutloop, which is fatal.
 */
#include "engine/shut.h"

#include <string>
#include <vector>

#include "builtins/prim.h"
#include "engine/eval.h"
#include "host/both.h"
#include "host/must.h"
#include "terms/both.h"
#include "terms/self.h"
#include "terms/shot.h"
#include "values/dgts.h"

bool shutsane(const hand& p) { return shotsane(p) || selffree(p) == 0; }

void shutmust(const hand& p) { MUST(shutsane(p)); }

bool shutatom(const hand& p) {
  shutmust(p);
  if (p.u() || shotsane(p)) return true;
  hand f = p.q();
  if (f.u()) return false;
  hand g = f.q();
  if (g.t() == '\\') return true;
  if (g.u()) return false;
  return g.q().t() == '{';
}

bool shutpair(const hand& p) { return !shutatom(p); }

hand shutfunc(const hand& p) {
  MUST(shutpair(p));
  return p.q();
}

hand shutargu(const hand& p) {
  MUST(shutpair(p));
  return p.r();
}

// The arguments are taken off the spine first and brought to normal form from
// the innermost out, where the definition recurses once per argument.
hand shutargs(hand p) {
  std::vector<hand> args;
  while (selfwork(p)) {
    args.push_back(shutargu(p));
    p = shutfunc(p);
  }
  // For f a b the list is b, a; walking it backwards applies a first and so rebuilds the same
  // spine.
  for (size_t i = args.size(); i-- > 0;) p = p(shutfull(args[i]));
  return p;
}

hand shutfull(const hand& p) {
  shutmust(p);
  if (!selfdone(p)) shutloop(p);
  return p;
}

void shutloop(const hand&) { bothfail("Fix the arit, goes from -52 to 11 now."); }

namespace {

// Heads whose arguments shutstep leaves as they are.
bool shutlazy(const std::string& nude) {
  static const char* const lazy[] = {"H", "K", "Z", "{", "\\", "!", "|", "&"};
  for (const char* l : lazy)
    if (nude == l) return true;
  return false;
}

}  // namespace

hand shutstep(hand shut) {
  shutmust(shut);
  MUST(selfarit(shut)==0);
  hand head = shut;
  while (!selfatom(head)) head = head.q();
  std::string nude = head.nodetext();
  if (!shutlazy(nude)) shut = shutargs(shut);
  std::vector<hand> args;  // from the last argument to the first
  for (hand h = shut; !selfatom(h); h = h.q()) args.push_back(h.r());
  int64_t argc = int64_t(args.size());
  // Turns the list round: for f a b, argc is 2 and arg(0) is args[1], which is a.
  auto arg = [&](int64_t i) -> const hand& { return args[size_t(argc - 1 - i)]; };

  const primmap& table = primtabl();
  auto entry = table.find(nude);
  if (entry != table.end()) {
    // A name the program defines with fewer parameters than the builtin takes.
    if (argc < int64_t(entry->second.arit)) return hand("Z");
    return entry->second.func(shut);
  }
  if (shotsane(head)) {
    const hand& t = arg(0);
    if (shotleaf(head)) return t(hand("X")(hand("J")))(hand("K"));
    if (t.t() == 'G') return hand("V")(shotleft(head))(shotrght(head));
    return t(hand("X")(hand("J")))(shotlist(head));
  }
  if (nude == "\\") return selfsubs(arg(1), arg(2), arg(0).t());
  // For ((({ v) e) b), e is normalised first and then put in for v in b, whereas the lambda rule
  // above substitutes its argument unevaluated.
  if (nude == "{") return selfsubs(arg(2), shutfull(arg(1)), arg(0).t());
  if (!nude.empty() && nude[0] >= '0' && nude[0] <= '9') {
    if (nude == "0") return hand("K")(arg(0));
    return hand("V")(hand(dgtsfrst(nude) ? "K" : "H"))(hand(dgtsrest(nude)));
  }
  oathmap& oath = bothdefs();
  auto iter = oath.find(nude);
  // A head that no rule above took must be a defined name.
  MUST(iter!=oath.end());
  return evalbind(iter->second, args);
}
