/*
 * Loads a program into the process-wide definition table, checks it there and runs it. progrset
 * fills the table with the rule entries; progload adds the builtin stubs, the main expression
 * under the empty name and the program's definitions. progexec calls progchek, which rewrites
 * those terms in place, then reduces the main expression and writes the result over it, where
 * progrslt finds it. The calls have to come in that order, since each reads what the one before
 * left in the table.
 */
#include "engine/prog.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <dirent.h>
#include <netdb.h>
#include <sys/select.h>
#include <sys/socket.h>

#include "engine/eval.h"
#include "host/must.h"
#include "reader/lift.h"
#include "terms/leaf.h"
#include "terms/list.h"
#include "terms/self.h"
#include "bytes/long.h"
#include "values/ntgr.h"

#include "builtins/prim.h"
#include "reader/bust.h"
#include "reader/cows.h"
#include "reader/pars.h"
#include "reader/span.h"
#include "terms/both.h"
#include "terms/name.h"

void progrset() {
  bothdefs().clear();
  bothflag().clear();
  primtabl().clear();
  // The builtin table was just cleared; this bare call is made for its refill, which progload
  // reads for the arities.
  primtabl();
  oathmap& oath = bothdefs();
  const std::string text = parstidy(cowsrule());
  std::vector<int64_t> gaps;
  const span cows = spanmake(text, gaps);
  bust cuts = parscuts(cows, ",");
  while (bustsome(cuts)) {
    // Each entry reads as ((\ head) body).
    hand entry = parsexpr(bustpops(cuts, cows));
    oath.insert_or_assign(namenude(entry.q().r().nodetext()), entry.r());
  }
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

// A failed bracket check returns before anything is stored. A forbidden redefinition returns
// later, with the stubs, the main expression and the earlier definitions already in the table.
note progload(int64_t offset, std::string text) {
  std::string mess;
  int64_t noff = -1;
  if (!parschek(text, offset, mess, noff)) {
    note e;
    e.posn = noff;
    // The type is cut from the front of the message, so a message from parschek has to begin with
    // its five-letter type.
    e.type = mess.substr(0, 5);
    e.mess = mess;
    return e;
  }
  oathmap& oath = bothdefs();
  bikemap& bike = bothflag();
  // Stubs go in before the program's own definitions, so that a definition of the same name
  // replaces the stub and not the other way round.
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
      note e;
      e.posn = offset + p + 1;
      e.type = "Built";
      e.mess = "Built in function [" + name + "] cannot be re-defined.";
      return e;
    }
    if (empty) {
      oath.insert_or_assign(name, hand("I")(body));
      bike.insert_or_assign(name, 1);
    } else {
      oath.insert_or_assign(name, body);
      // An earlier definition of this name may have set the flag; the last one decides.
      bike.erase(name);
    }
  }
  return note();
}

std::string progclip(std::string text) {
  // 56 bytes pass unchanged, while 57 are cut to 53 plus three dots, which is 56 again, so no
  // result exceeds the limit.
  if (text.size() <= 56) return text;
  return text.substr(0, 53) + "...";
}

namespace {

// The record layouts of this platform as the memory builtins see them:
// "[" + one entry per type + "]", each entry its name and its slots in
// offset order.
std::string proglays() {
  struct field {
    const char* name;
    int64_t size, offset;
  };
  auto entry = [](const char* type, int64_t size, std::initializer_list<field> fields) {
    std::string k = std::string("[") + type + "[[" + longdeci(size) + "]]]";
    for (const field& f : fields) k = liftslot(f.size, f.offset, f.name, k);
    return k;
  };
// sizeof does not evaluate its operand, so the null pointer is not followed. Sizes and offsets are
// those of the platform's own headers.
#define PROGSLOT(type, member) \
  field { #member, int64_t(sizeof(((type*)nullptr)->member)), int64_t(offsetof(type, member)) }
  std::string text = "[";
  text += entry("DIR", 0, {});  // opaque here
  text += entry("addrinfo", sizeof(addrinfo),
                {PROGSLOT(addrinfo, ai_flags), PROGSLOT(addrinfo, ai_family), PROGSLOT(addrinfo, ai_socktype),
                 PROGSLOT(addrinfo, ai_protocol), PROGSLOT(addrinfo, ai_addrlen), PROGSLOT(addrinfo, ai_addr),
                 PROGSLOT(addrinfo, ai_canonname), PROGSLOT(addrinfo, ai_next)});
  text += entry("dirent", sizeof(dirent),
                {PROGSLOT(dirent, d_ino), PROGSLOT(dirent, d_off), PROGSLOT(dirent, d_reclen),
                 PROGSLOT(dirent, d_type), PROGSLOT(dirent, d_name)});
  text += entry("fd_set", sizeof(fd_set), {});
  text += entry("size_t", sizeof(size_t), {});
  text += entry("socklen_t", sizeof(socklen_t), {});
  text += entry("time_t", sizeof(time_t), {});
#undef PROGSLOT
  return text + "]";
}

// Leading lambdas of a definition.
int64_t progarit(hand t) {
  int64_t count = 0;
  while (selfform(t) == 'u') {
    ++count;
    t = t.r();
  }
  return count;
}

note progfail(std::string name, std::string type, std::string message) {
  return note{std::move(name), -1, std::move(type), std::move(message)};
}

// A cycle marker as the final expression, or nothing.
bool progcycl(const hand& r, note& out) {
  if (!r.u() || r.t() != ')') return false;
  // The marker is a leaf made of ")" and the name, so ")f" gives "f".
  std::string name = r.nodetext().substr(1);
  out = progfail(name, "Cycle", "Cycle detected on function [" + name + "].");
  return true;
}

// Pass 3: binder names other than one letter become the first free letters.
note progname(const std::string& name, hand& term) {
  hand lace = selfkeyn(term);
  hand lice = selfkeyl(term);
  if (lace.p()) bothlogs("First " + name + ": " + selftext(term) + "\n");
  // Both lists together must fit the 26 letters; this is what guarantees that the search below
  // finds a free letter for each name.
  if (listsize(lace) + listsize(lice) > 26) return progfail(name, "Place", "Place error in function " + name + ".");
  for (hand x = lace; x.p(); x = x.r()) {
    for (char c = 'a'; c <= 'z'; ++c) {
      hand letter(std::string(1, c));
      if (listhave(lice, letter)) continue;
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
  std::map<std::string, std::string> pending{{"\\", ""}, {"{", ""}, {"_", ""}};
  auto main = oath.find("");
  MUST(main != oath.end(), "iter!=oath.end()");
  for (hand g = selfglob(main->second); g.p(); g = g.r()) pending.emplace(g.q().nodetext(), "");
  while (!pending.empty()) {
    auto next = pending.begin();
    std::string nude = next->first;
    std::string from = next->second;
    pending.erase(next);
    // Marked live before its body is scanned, so a definition that refers to itself is not queued
    // again and mutual recursion comes to an end.
    life.insert(nude);
    std::string frot = from.empty() ? "TOP" : from;
    auto def = oath.find(nude);
    if (def == oath.end()) {
      std::string shown = linenuls(nude);
      return progfail(shown, "Alive", "Alive [" + shown + "] referenced by [" + frot + "] but not defined.");
    }
    for (hand g = selfglob(def->second); g.p(); g = g.r()) {
      std::string text = g.q().nodetext();
      if (life.count(text)) continue;
      // A name already waiting gets the newer referrer, so the error names the last scanned
      // definition that uses it.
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
  auto made = oath.find("_");
  if (made != oath.end())
    made->second = lays;
  else
    oath.emplace("_", lays);
  for (auto& d : oath) d.second = selfquot(d.second);
  for (auto& d : oath) d.second = selfpatt(d.second);
  for (auto& d : oath) {
    note placed = progname(d.first, d.second);
    if (placed.type != "Empty") return placed;
  }
  // Unreached definitions are erased here, so the arity, key and free-letter checks below do not
  // see them, though the renaming above did.
  note alive = proglive();
  if (alive.type != "Empty") return alive;
  for (auto& d : oath) {
    if (progarit(d.second) > 10)
      return progfail(d.first, "Arity", "Arity of function " + d.first + " may not exceed ten.");
  }
  bothpool().clear();
  for (auto& d : oath) d.second = leafpool(d.second);
  for (auto& d : oath) {
    hand funk = selfbadk(d.second);
    if (!funk.p()) continue;
    std::string text = "Funky key in expression " + selftext(funk);
    return progfail("", "Funky", d.first.empty() ? text + "." : text + " in function " + d.first + ".");
  }
  for (auto& d : oath) {
    uint64_t m = selffree(d.second);
    if (!m) continue;
    // Bit i of the mask stands for the letter 'a' + i, and only the lowest is reported: mask 12 is
    // binary 1100, so bit 2 gives "c". The search ends because a zero mask was skipped above.
    int bit = 0;
    while (!(m >> bit & 1)) ++bit;
    std::string c(1, char('a' + bit));
    if (d.first.empty()) return progfail("", "Local", "Local variable " + c + " unbound.");
    return progfail(d.first, "Local", "Local variable " + c + " unbound in function [" + d.first + "].");
  }
  return note();
}

hand progruns(hand e, progmach mach) {
  // The compiled machine does not exist yet: every run, whatever the choice,
  // is the reference machine's.
  (void)mach;
  return evalnorm(e);
}

note progexec(char** argv, progmach mach) {
  note checked = progchek();
  if (checked.type != "Empty") return checked;
  oathmap& oath = bothdefs();
  auto iter = oath.find("");
  MUST(iter != oath.end(), "iter!=oath.end()");
  hand r = progruns(iter->second(ntgrmake(int64_t(reinterpret_cast<intptr_t>(argv)))), mach);
  note out;
  // Tested before the integer check, which would report a cycle as a Range error.
  if (progcycl(r, out)) return out;
  if (ntgrsane(r)) {
    // The result takes the place of the main expression, so running the program again needs a new
    // load.
    oath.find("")->second = r;
    return note();
  }
  std::string lips = selfshow(r);
  return progfail(progclip(lips), "Range", "The program must return an integer. Instead we encountered:\n" + lips);
}

hand progrslt() {
  oathmap& oath = bothdefs();
  auto iter = oath.find("");
  MUST(iter != oath.end(), "iter!=oath.end()");
  return iter->second;
}

note progolde() {
  oathmap& oath = bothdefs();
  auto made = oath.find("_");
  if (made != oath.end()) {
    // The body of "_" becomes the main expression. It has to be taken before progchek, which puts
    // the record layouts under that name.
    hand main = made->second;
    oath.erase("");
    oath.emplace("", main);
  }
  note checked = progchek();
  if (checked.type != "Empty") return checked;
  hand r = evalnorm(progrslt());
  note out;
  if (progcycl(r, out)) return out;
  // Unlike progexec, this accepts a normal form that is not an integer.
  oath.find("")->second = r;
  return note();
}
