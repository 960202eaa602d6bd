#include "engine/prog.h"

#include <cstdint>
#include <string>
#include <vector>

#include "builtins/prim.h"
#include "cbind/bind.h"
#include "engine/eval.h"
#include "engine/mold.h"
#include "engine/zero.h"
#include "host/lims.h"
#include "reader/bust.h"
#include "reader/cows.h"
#include "reader/pars.h"
#include "reader/span.h"
#include "terms/both.h"
#include "terms/name.h"

std::vector<std::pair<std::string, hand>> progrule() {
  std::vector<std::pair<std::string, hand>> out;
  const std::string text = parstidy(cowsrule());
  std::vector<int64_t> gaps;
  const span cows = spanmake(text, gaps);
  bust cuts = parscuts(cows, ",");
  while (bustsome(cuts)) {
    // Each entry reads as ((\ head) body).
    hand entry = parsexpr(bustpops(cuts, cows));
    out.emplace_back(namenude(entry.q().r().nodetext()), entry.r());
  }
  return out;
}

void progrset() {
  bothdefs().clear();
  bothflag().clear();
  primtabl().clear();
  primtabl();
  // Nothing of an earlier program stays: its shared leaves, the values whose
  // addresses it took, its signal handlers, the machines' own leaves and
  // compiled code (whose analysis read its definitions), and the error number
  // its last binding left.
  bothpool().clear();
  bothkept().clear();
  bothcalm();
  evalwipe();
  moldwipe();
  *zeroleaf() = hand("0");
  bindkeep() = 0;
  oathmap& oath = bothdefs();
  for (auto& [name, body] : progrule()) oath.insert_or_assign(name, body);
}

namespace {

// The stub of a builtin of arity k: a\b\...\Z with k one-letter lambdas.
hand progstub(unsigned char k) {
  hand body("Z");
  const hand lamb("\\");
  for (int i = int(k) - 1; i >= 0; --i) body = lamb(hand(std::string(1, char('a' + i))), body);
  return body;
}

}  // namespace

note progload(int64_t offset, std::string text) {
  note checked = parschek(text, offset);
  if (!noteokay(checked)) return checked;
  oathmap& oath = bothdefs();
  bikemap& bike = bothflag();
  for (const auto& entry : primtabl()) oath.insert_or_assign(entry.first, progstub(entry.second.arit));

  text = parstidy(text);
  std::vector<int64_t> gaps;
  const span tidy = spanmake(text, gaps);
  bust cuts = parscuts(tidy, ",");
  oath.insert_or_assign("", parsexpr(busthead(cuts, tidy)));
  while (bustsome(cuts)) {
    const int64_t p = cuts.front();
    hand h = parsexpr(bustpops(cuts, tidy));
    // A definition reads as ((\ N) B).
    if (!h.p() || !h.q().p() || h.q().q().nodetext() != "\\") continue;
    hand head = h.q().r();
    const hand body = h.r();
    // A head N written with the empty call list reads as (M }).
    const bool empty = head.p();
    if (empty && head.r().t() != '}') continue;
    const std::string written = empty ? head.q().nodetext() : head.nodetext();
    if (!namesane(written)) continue;
    const std::string name = namenude(written);
    if (name == "\\" || name == "{") {
      return notemake("", "Built", "Built in function [" + name + "] cannot be re-defined.", offset + p + 1);
    }
    if (empty) {
      oath.insert_or_assign(name, hand("I")(body));
      bike.insert_or_assign(name, 1);
    } else {
      oath.insert_or_assign(name, body);
      bike.erase(name);
    }
  }
  return note();
}

std::string progclip(std::string text) {
  if (text.size() <= LIMSCLIP) return text;
  return text.substr(0, LIMSCLIPHEAD) + "...";
}
