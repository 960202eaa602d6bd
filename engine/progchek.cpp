/*
 * Decides whether the loaded definitions may run, and brings them into the form the machines take.
 * progchek sends the whole table through one pass after another, each working on the terms the
 * last one left, and returns the first error found. The terms are changed in place and unreached
 * ones erased, so a failed check leaves the table partly rewritten.
 */
#include "engine/prog.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "bytes/line.h"
#include "host/lims.h"
#include "host/must.h"
#include "terms/both.h"
#include "terms/leaf.h"
#include "terms/list.h"
#include "terms/self.h"

namespace {

// Leading lambdas of a definition.
int64_t progarit(hand t) {
  int64_t count = 0;
  while (selfform(t) == 'u') {
    ++count;
    t = t.r();
  }
  return count;
}

// Pass 3: binder names other than one letter become the first free letters.
note progname(const std::string& name, hand& term) {
  hand lace = selfkeyn(term);
  hand lice = selfkeyl(term);
  if (lace.p()) bothlogs("First " + name + ": " + selftext(term) + "\n");
  if (listsize(lace) + listsize(lice) > LIMSLETR) return notemake(name, "Place", "Place error in function " + name + ".");
  for (hand x = lace; x.p(); x = x.r()) {
    for (char c = 'a'; c <= 'z'; ++c) {
      hand letter(std::string(1, c));
      if (listhave(lice, letter)) continue;
      // The letter counts as taken from here on: with "a" in use, the first two names in lace
      // become "b" and "c".
      lice = listputs(lice, letter);
      term = selfrepl(term, letter, x.q().nodetext());
      break;
    }
  }
  return note();
}

// Pass 4: keep what the roots reach.
note proglive() {
  oathmap& oath = bothdefs();
  std::set<std::string> life{""};
  // Maps each waiting name to the one that refers to it; an empty referrer is shown as TOP. These
  // three are roots, so they must be defined even if the program never mentions them.
  std::map<std::string, std::string> pending{{"\\", ""}, {"{", ""}, {"_", ""}};
  auto main = oath.find("");
  MUSTSAY(main != oath.end(), "iter!=oath.end()");
  for (hand g = selfglob(main->second); g.p(); g = g.r()) pending.emplace(g.q().nodetext(), "");
  while (!pending.empty()) {
    // Names come out in sorted order, so the undefined name reported need not be the first in the
    // program text.
    auto next = pending.begin();
    std::string nude = next->first;
    std::string from = next->second;
    pending.erase(next);
    life.insert(nude);
    std::string frot = from.empty() ? "TOP" : from;
    auto def = oath.find(nude);
    if (def == oath.end()) {
      std::string shown = linenuls(nude);
      return notemake(shown, "Alive", "Alive [" + shown + "] referenced by [" + frot + "] but not defined.");
    }
    for (hand g = selfglob(def->second); g.p(); g = g.r()) {
      std::string text = g.q().nodetext();
      if (life.count(text)) continue;
      pending.insert_or_assign(text, nude);
    }
  }
  for (auto it = oath.begin(); it != oath.end();) {
    if (life.count(it->first))
      ++it;
    else
      it = oath.erase(it);
  }
  return note();
}

}  // namespace

note progchek() {
  oathmap& oath = bothdefs();
  hand lays(proglays());
  // The layouts replace a "_" that the program defined itself.
  auto made = oath.find("_");
  if (made != oath.end())
    made->second = lays;
  else
    oath.emplace("_", lays);
  for (auto& d : oath) d.second = selfquot(d.second);
  for (auto& d : oath) d.second = selfpatt(d.second);
  for (auto& d : oath) {
    note placed = progname(d.first, d.second);
    if (!noteokay(placed)) return placed;
  }
  note alive = proglive();
  if (!noteokay(alive)) return alive;
  for (auto& d : oath) {
    if (progarit(d.second) > LIMSARIT)
      return notemake(d.first, "Arity", "Arity of function " + d.first + " may not exceed ten.");
  }
  // Emptied first, so that leaves pooled for an earlier check do not stay.
  bothpool().clear();
  for (auto& d : oath) d.second = leafpool(d.second);
  for (auto& d : oath) {
    hand funk = selfbadk(d.second);
    if (!funk.p()) continue;
    std::string text = "Funky key in expression " + selftext(funk);
    return notemake("", "Funky", d.first.empty() ? text + "." : text + " in function " + d.first + ".");
  }
  for (auto& d : oath) {
    uint64_t m = selffree(d.second);
    if (!m) continue;
    int bit = 0;
    while (!(m >> bit & 1)) ++bit;
    std::string c(1, char('a' + bit));
    if (d.first.empty()) return notemake("", "Local", "Local variable " + c + " unbound.");
    return notemake(d.first, "Local", "Local variable " + c + " unbound in function [" + d.first + "].");
  }
  return note();
}
