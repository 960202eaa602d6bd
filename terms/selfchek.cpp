#include "terms/self.h"

#include <string>
#include <vector>

#include "bytes/cstr.h"
#include "terms/list.h"
#include "terms/name.h"
#include "terms/nude.h"
#include "terms/selfwalk.h"

// ---------------------------------------------------------------------------
// Checker rewrites. Program text drives these, so they walk with explicit
// stacks too (programs may nest very deep).

hand selfquot(hand p) {
  return selfwalk(
      p, true, [](const hand& x) { return x; }, selfnever,
      [](const hand& x, const hand& l, const hand& r) {
        hand q = x.q();
        if (!q.u() || q.t() != '`') return selfpair(l, r);
        return selfbina(hand("V"), selfstrg("[" + selftext(x.r()) + "]"), r);
      });
}

namespace {

// The let (((L (x y)) e) b) with x and y written names, as
// let y = e in let x = (Y K) in let y = (Y H) in b, Y a new leaf of y's text.
// Y keeps the written form of y: the checker renames a key together with the
// leaves of that exact text, so the bare "+" of a key "[+]" would stay the
// global operator instead of the pair.
hand selfpair2let(const hand& p) {
  if (selfform(p) != 'i') return p;
  hand key = p.q().q().r();
  if (!key.p()) return p;
  hand x = key.q(), y = key.r();
  if (!x.u() || !y.u()) return p;
  if (!namesane(x.nodetext()) || !namesane(y.nodetext())) return p;
  hand e = p.q().r(), b = p.r();
  hand bare = selfstrg(y.nodetext());
  hand inner = selftern(hand("{"), y, selfunar(bare, hand("H")), b);
  hand middle = selftern(hand("{"), x, selfunar(bare, hand("K")), inner);
  return selftern(hand("{"), y, e, middle);
}

}  // namespace

hand selfpatt(hand p) {
  return selfwalk(
      p, false, [](const hand& x) { return x; }, selfnever,
      [](const hand&, const hand& l, const hand& r) { return selfpair2let(selfpair(l, r)); });
}

namespace {

// A name list gathered over a term: leaf(x) gives a leaf's list, bind(s, r)
// a list for an application (s r) of a binder head to a leaf key, or false
// to go on into its parts; the lists of the parts are joined function part
// first.
template <typename leaffn, typename bindfn>
hand selfgather(const hand& p, leaffn leaf, bindfn bind) {
  return selfwalk(p, false, leaf, bind, [](const hand&, const hand& l, const hand& r) { return listjoin(l, r); });
}

hand selfkeys(const hand& p, bool letters) {
  return selfgather(
      p, [](const hand&) { return listnull(); },
      [letters](const hand& x, hand& got) {
        hand s = x.q(), r = x.r();
        if (!s.u() || (s.t() != '{' && s.t() != '\\') || !r.u()) return false;
        std::string key = r.nodetext();
        if (cstrletr(key) != letters) return false;
        got = listunit(selfstrg(key));
        return true;
      });
}

}  // namespace

hand selfkeyn(hand p) { return selfkeys(p, false); }

hand selfkeyl(hand p) { return selfkeys(p, true); }

hand selfglob(hand p) {
  return selfgather(
      p,
      [](const hand& x) {
        std::string text(x.s());
        if (!nudesane(text)) return listnull();
        if (x.t() == '{' || x.t() == '\\') return listnull();
        if (cstrletr(text)) return listnull();
        return listunit(x);
      },
      [](const hand&, hand&) { return false; });
}

hand selfrepl(hand p, hand a, const std::string& name) {
  return selfwalk(
      p, true, [&](const hand& x) { return x.nodetext() == name ? a : x; }, selfnever, selfjoin);
}

// Depth first: a binder's own key before anything inside it, a let's bound
// expression before its body, a function part before its argument.
hand selfbadk(hand p) {
  std::vector<hand> todo{p};
  while (!todo.empty()) {
    hand x = todo.back();
    todo.pop_back();
    if (x.u()) continue;
    hand f = x.q();
    if (f.u()) {
      todo.push_back(x.r());
      continue;
    }
    hand g = f.q();
    if (g.u()) {
      if (g.nodetext() == "\\") {
        if (!namesane(f.r().nodetext())) return x;
        todo.push_back(x.r());
      } else {
        todo.push_back(x.r());
        todo.push_back(f.r());
      }
      continue;
    }
    hand h = g.q();
    if (h.u() && h.nodetext() == "{") {
      if (!namesane(g.r().nodetext())) return x;
      todo.push_back(x.r());
      todo.push_back(f.r());
    } else {
      todo.push_back(x.r());
      todo.push_back(f);
    }
  }
  return hand("");
}
