#include "engine/eval.h"

#include <string>
#include <vector>

#include "builtins/prim.h"
#include "host/fuel.h"
#include "host/lims.h"
#include "engine/shut.h"
#include "host/must.h"
#include "terms/both.h"
#include "terms/nude.h"
#include "terms/self.h"
#include "terms/shot.h"
#include "values/crcl.h"
#include "values/dgts.h"
#include "values/ntrl.h"
#include "values/true.h"

namespace {

// The frame leaves are never seen by a value or a builtin, so every frame
// of a run shares these three. A leaf's analysis reads the definitions (the
// arity of "T" is that of its definition), so reset makes them anew.
struct evalleaf {
  hand b{"B"}, t{"T"}, l{"\\"};
};
evalleaf& evalleaves() {
  static evalleaf leaves;
  return leaves;
}
const hand& evalleafb() { return evalleaves().b; }
const hand& evalleaft() { return evalleaves().t; }
const hand& evalleafl() { return evalleaves().l; }

// ((B k) u) x: reduce x, then hand its value to u.
hand evalpush(const hand& k, const hand& u, const hand& x) { return evalleafb()(k, u)(x); }

// A head that can name a builtin: builtin names are runs of "_" and a to z.
bool evalprim(const hand& head) {
  char c = head.t();
  return c == '_' || (c >= 'a' && c <= 'z');
}

}  // namespace

void evalwipe() { evalleaves() = evalleaf(); }

hand evalnorm(hand e) { return evalloop(hand("I")(e)); }

void evalsign(const hand& handler, int32_t g) { evalnorm(handler(ntrlmake(uint64_t(g)))); }

hand evalloop(hand state) {
  for (;;) {
    // Between two steps, the handler terms of the signals that have come.
    bothpoll();
    hand k = state.q();
    if (k.t() == 'I') {
      hand e = state.r();
      if (selfdone(e)) return e;
    }
    if (!fuelburn()) return hand("Z");
    state = evalstep(state);
  }
}

hand evalstep(hand state) {
  hand k = state.q();
  hand e = state.r();
  if (selfdone(e)) {
    // Pop: ((B k1) k2) e becomes (k1 (k2 e)).
    MUSTSAY(k.p(), "q.p()");
    hand f = k.q();
    MUSTSAY(f.p(), "q.q().p()");
    MUSTSAY(f.q().t() == 'B', "q.q().q().t()=='B'");
    return f.r()(k.r()(e));
  }
  int64_t n = selfarit(e);
  if (n < 0) return evalpush(k, evalleaft()(e.r()), e.q());
  if (n == 0) {
    if (selfsimp(e) || !selfwork(e)) return evalfire(state);
    if (selfform(e) == 'i') {
      hand let = e.q();
      hand x = let.r();
      if (selfdone(x)) return evalfire(state);
      return evalpush(k, evalleafl()(let.q().r())(e.r()), x);
    }
    hand t = e.q();
    if (selfwork(t)) return evalpush(k, evalleaft()(e.r()), t);
    return evalpush(k, t, e.r());
  }
  if (selfsimp(e)) {
    // A chain of n application frames completes the partial application.
    std::vector<hand> pending;
    hand c = k;
    while (int64_t(pending.size()) < n && c.p()) {
      hand u = c.r();
      if (!u.p() || u.q().t() != 'T') break;
      pending.push_back(u.r());
      c = c.q().r();
    }
    if (int64_t(pending.size()) == n) {
      hand full = e;
      for (const hand& x : pending) full = full(x);
      return evalfire(c(full));
    }
  }
  hand u = e.q();
  if (selfdone(u)) return evalpush(k, u, e.r());
  return evalpush(k, evalleaft()(e.r()), u);
}

hand evalfire(hand state) {
  hand k = state.q();
  hand e = state.r();
  shutmust(e);
  MUSTSAY(selfarit(e) == 0, "selfarit(head)==0");
  std::vector<hand> args;
  args.reserve(4);
  hand head = e;
  while (!selfatom(head)) {
    args.push_back(head.r());
    head = head.q();
  }
  // args runs from the last argument to the first.
  int64_t argc = int64_t(args.size());
  auto arg = [&](int64_t i) -> const hand& { return args[size_t(argc - 1 - i)]; };

  if (evalprim(head)) {
    const primmap& table = primtabl();
    auto entry = table.find(head.s());
    if (entry != table.end()) {
      if (argc < int64_t(entry->second.arit)) return k(hand("Z"));
      return k(entry->second.func(e));
    }
  }
  std::string nude = head.nodetext();
  if (nude == "{") {
    const hand& x = arg(1);
    if (selfdone(x)) return k(selfsubs(arg(2), x, arg(0).t()));
    return evalpush(k, evalleafl()(arg(0))(arg(2)), x);
  }
  if (nude == "\\") return k(selfsubs(arg(1), arg(2), arg(0).t()));
  char first = nude.empty() ? 0 : nude[0];
  if (first >= '0' && first <= '9') {
    if (nude == "0") return k(hand("K")(arg(0)));
    return k(hand("V")(hand(dgtsfrst(nude) ? "K" : "H"))(hand(dgtsrest(nude))));
  }
  if (shotsane(head)) {
    const hand& t = arg(0);
    if (shotleaf(head)) return k(t(hand("X")(hand("J")))(hand("K")));
    if (t.t() == 'G') return k(hand("V")(shotleft(head))(shotrght(head)));
#ifdef VELK_FUZZ
    // The list form costs a step a byte of the fuzzing budget (host/fuel.h).
    if (!fuelcost(shotbulk(head, LIMSFUZZ))) return hand("I")(hand("Z"));
#endif
    return k(t(hand("X")(hand("J")))(shotlist(head)));
  }
  if (crclsane(head)) {
    if (crclnone(head)) return k(hand("Z"));
    if (crcllone(head)) return k(crclbits(head));
    return k(hand("V")(crclhead(head))(crcltail(head)));
  }
  if (truesane(head)) return k(truebool(head)(arg(0)));
  oathmap& oath = bothdefs();
  bikemap& bike = bothflag();
  if (first == ']') {
    std::string name = nude.substr(1);
    auto iter = oath.find(name);
    MUST(iter!=oath.end());
    hand a = arg(0);
    MUST(selfdone(a));
    if (selfform(a) == 'u') a = hand("I")(a);
    iter->second = a;
    auto bite = bike.find(name);
    MUST(bite!=bike.end());
    MUST(bite->second==0);
    bite->second = 1;
    return k(a);
  }
  // A leaf the reader made of several bytes of a group (as "F," in "$(F,K)")
  // is no name: the checker never asks for its definition, and applied to
  // anything it gives "Z".
  if (!nudesane(nude)) return k(hand("Z"));
  auto iter = oath.find(nude);
  MUST(iter!=oath.end());
  hand body = iter->second;
  if (selfform(body) == 'u') return k(evalbind(body, args));
  if (selfdone(body)) return k(body);
  auto bite = bike.find(nude);
  if (bite == bike.end()) {
    bike.emplace(nude, 0);
    return k(hand(std::string("]") + nude)(body));
  }
  if (bite->second == 1) return k(body);
  return hand("I")(hand(std::string(")") + nude));
}

hand evalbind(hand body, const std::vector<hand>& args) {
  std::vector<char> keys;
  while (selfform(body) == 'u') {
    keys.push_back(body.q().r().t());
    body = body.r();
  }
  // Substitute from the last parameter to the first.
  size_t i = 0;
  while (i < args.size() && !keys.empty()) {
    body = selfsubs(body, args[i], keys.back());
    keys.pop_back();
    ++i;
  }
  MUSTSAY(keys.empty() && i == args.size(), "keys.begin()==keys.end()");
  return body;
}
