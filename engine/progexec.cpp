/*
 * Runs a checked program and keeps its result. progexec calls the checker, hands the main
 * expression applied to argv to progruns, and stores an integer result over the main expression,
 * where progrslt reads it; on an error the main expression stays. progolde goes the same way
 * without an argument and on the reference machine only.
 */
#include "engine/prog.h"

#include <cstdint>
#include <string>

#include "engine/eval.h"
#include "engine/mold.h"
#include "engine/spin.h"
#include "host/must.h"
#include "terms/both.h"
#include "terms/self.h"
#include "values/ntgr.h"

namespace {

// A cycle marker as the final expression, or nothing.
bool progcycl(const hand& r, note& out) {
  if (!r.u() || r.t() != ')') return false;
  std::string name = r.nodetext().substr(1);
  out = notemake(name, "Cycle", "Cycle detected on function [" + name + "].");
  return true;
}

}  // namespace

hand progruns(hand e, progmach mach) {
  // The compiled machine runs every program it covers, and the handler terms
  // of its signals; the choice is made once, after the checker.
  if (mach == progmach::best && moldprog())
    if (code* c = moldmain(e)) {
      // Handler terms go to spinsign while the compiled machine runs, and the hook goes back to
      // evalsign before returning. When moldmain gives no code, the hook is untouched and evalnorm
      // does the work.
      bothhook(spinsign);
      hand r = spinnorm(c);
      bothhook(evalsign);
      return r;
    }
  return evalnorm(e);
}

note progexec(char** argv, progmach mach) {
  note checked = progchek();
  if (!noteokay(checked)) return checked;
  oathmap& oath = bothdefs();
  auto iter = oath.find("");
  MUST(iter!=oath.end());
  hand r = progruns(iter->second(ntgrmake(int64_t(reinterpret_cast<intptr_t>(argv)))), mach);
  note out;
  if (progcycl(r, out)) return out;
  if (ntgrsane(r)) {
    oath.find("")->second = r;
    return note();
  }
  std::string lips = selfshow(r);
  return notemake(progclip(lips), "Range", "The program must return an integer. Instead we encountered:\n" + lips);
}

hand progrslt() {
  oathmap& oath = bothdefs();
  auto iter = oath.find("");
  MUST(iter!=oath.end());
  return iter->second;
}

note progolde() {
  oathmap& oath = bothdefs();
  auto made = oath.find("_");
  if (made != oath.end()) {
    hand main = made->second;
    oath.erase("");
    oath.emplace("", main);
  }
  note checked = progchek();
  if (!noteokay(checked)) return checked;
  hand r = evalnorm(progrslt());
  note out;
  if (progcycl(r, out)) return out;
  oath.find("")->second = r;
  return note();
}
