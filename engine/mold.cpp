#include "engine/mold.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <unordered_map>

#include "engine/back.h"
#include "engine/prog.h"
#include "host/must.h"
#include "terms/both.h"
#include "terms/nude.h"
#include "terms/self.h"

namespace {

// How deep the compiler recurses into a term, and how much of the native
// stack it may take doing so (the frames are much larger under a sanitizer):
// a program nested deeper runs on the reference machine, whose walks need no
// native stack.
constexpr int MOLDDEEP = 4000;
constexpr uintptr_t MOLDSTACK = uintptr_t(2) << 20;
// The operand that marks an instruction's literal, in place of a slot.
constexpr uint16_t MOLDKEPT = 0xFFFF;
// Compile-time contractions of lazy combinators, and branches on a head that
// may be a boolean, per definition.
constexpr int MOLDFUEL = 4096;

const char* const MOLDLAZY = SELFLAZY;

struct moldstat {
  std::deque<glob> globs;
  std::unordered_map<std::string, glob*> names;
  glob* comb[256] = {};
  std::deque<expr> exprs;
  std::deque<code> codes;
  std::deque<site> sites;
  std::vector<char> letters;  // binder -> letter
  std::string why;
  bool ok = true;
  item xjay = 0;
  int depth = 0;
  uintptr_t stack = 0;  // where the native stack stood when compiling began
};

moldstat& moldall() {
  static moldstat* s = new moldstat;
  return *s;
}

void moldfail(const std::string& why) {
  moldstat& S = moldall();
  if (S.ok) S.why = why;
  S.ok = false;
}

expr* moldnode(uint8_t kind) {
  moldstat& S = moldall();
  S.exprs.emplace_back();
  expr* e = &S.exprs.back();
  e->kind = kind;
  return e;
}

expr* moldlits(item x) {
  expr* e = moldnode(EXPRLITS);
  e->lit = x;
  return e;
}

expr* moldname(glob* g) {
  expr* e = moldnode(EXPRNAME);
  e->g = g;
  return e;
}

expr* moldapps(expr* head, std::vector<expr*> args) {
  if (args.empty()) return head;
  if (head->kind == EXPRAPPS) {
    std::vector<expr*> all = head->args;
    all.insert(all.end(), args.begin(), args.end());
    args = std::move(all);
    head = head->head;
  }
  expr* e = moldnode(EXPRAPPS);
  e->head = head;
  e->args = std::move(args);
  return e;
}

int moldbind(char letter) {
  moldstat& S = moldall();
  S.letters.push_back(letter);
  return int(S.letters.size()) - 1;
}

// ---------------------------------------------------------------------------
// Terms to expressions

struct moldscop {
  std::vector<std::pair<char, int>> v;
  int find(char c) const {
    for (size_t i = v.size(); i-- > 0;)
      if (v[i].first == c) return v[i].second;
    return -1;
  }
};

expr* moldfold(glob* g);

expr* moldleaf(const hand& t, const moldscop& sc) {
  std::string text = t.nodetext();
  if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'z') {
    int b = sc.find(text[0]);
    if (b < 0) {
      moldfail("a free letter");
      return moldlits(itemwrap(0));
    }
    expr* e = moldnode(EXPRVARS);
    e->id = b;
    return e;
  }
  if (!text.empty() && nudesane(text)) {
    glob* g = moldfind(text);
    if (!g || g->kind == GLOBFORM) {
      moldfail("the name " + text + " outside its form");
      return moldlits(itemwrap(0));
    }
    if (g->arity > 0) return moldname(g);
    // A builtin without parameters is called at every use.
    if (g->kind == GLOBBUIL) {
      expr* e = moldnode(EXPRAPPS);
      e->head = moldname(g);
      return e;
    }
    if (expr* f = moldfold(g)) return f;
    expr* e = moldnode(EXPRCONS);
    e->g = g;
    return e;
  }
  return moldlits(backitem(t));
}

// One more level of the compiler's recursion: false (and the program not
// covered) when that is too deep.
bool molddown() {
  moldstat& S = moldall();
  char here;
  uintptr_t at = reinterpret_cast<uintptr_t>(&here);
  ++S.depth;
  if (S.ok && (S.depth > MOLDDEEP || (S.stack > at && S.stack - at > MOLDSTACK)))
    moldfail("a term nested too deep");
  return S.ok;
}

// Where the native stack stands as compiling begins.
void moldbase() {
  char here;
  moldall().stack = reinterpret_cast<uintptr_t>(&here);
}

expr* moldbuild(const hand& t, moldscop& sc) {
  moldstat& S = moldall();
  if (!molddown()) {
    --S.depth;
    return moldlits(itemwrap(0));
  }
  expr* out;
  if (t.u()) {
    out = moldleaf(t, sc);
  } else if (selfshot(t)) {
    out = moldlits(itemnode(t));
  } else {
    char form = selfform(t);
    if (form == 'u') {
      expr* e = moldnode(EXPRLAMB);
      hand b = t;
      size_t mark = sc.v.size();
      while (selfform(b) == 'u') {
        e->terms.push_back(b);
        int id = moldbind(b.q().r().t());
        e->parm.push_back(id);
        sc.v.push_back({b.q().r().t(), id});
        b = b.r();
      }
      e->body = moldbuild(b, sc);
      sc.v.resize(mark);
      out = e;
    } else if (form == 'i') {
      expr* e = moldnode(EXPRLETS);
      char key = t.q().q().r().t();
      e->val = moldbuild(t.q().r(), sc);
      e->id = moldbind(key);
      sc.v.push_back({key, e->id});
      e->body = moldbuild(t.r(), sc);
      sc.v.pop_back();
      out = e;
    } else {
      std::vector<hand> spine;
      hand h = t;
      while (h.p() && !selfshot(h) && selfform(h) == 'o') {
        spine.push_back(h.r());
        h = h.q();
      }
      expr* head = moldbuild(h, sc);
      std::vector<expr*> args;
      for (size_t i = spine.size(); i-- > 0;) args.push_back(moldbuild(spine[i], sc));
      out = moldapps(head, std::move(args));
    }
  }
  --S.depth;
  return out;
}

// A constant whose value is known without running anything: a body that is a
// literal, a string, a name with parameters, or another such constant (a
// chain of them followed in a loop: programs may chain very many).
expr* moldfold(glob* g) {
  if (g->kind != GLOBCONS || g->state == CONSEACH) return nullptr;
  const oathmap& oath = bothdefs();
  std::vector<glob*> chain;
  expr* out = nullptr;
  for (glob* h = g;;) {
    if (h->fold) {
      out = h->fold;
      break;
    }
    if (h->kind != GLOBCONS || h->state == CONSEACH) break;
    if (std::find(chain.begin(), chain.end(), h) != chain.end()) break;
    chain.push_back(h);
    auto it = oath.find(h->name);
    if (it == oath.end()) break;
    const hand& b = it->second;
    if (b.p()) {
      if (selfshot(b)) out = moldlits(itemnode(b));
      break;
    }
    std::string text = b.nodetext();
    if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'z') break;
    if (text.empty() || !nudesane(text)) {
      out = moldlits(backitem(b));
      break;
    }
    glob* k = moldfind(text);
    if (!k || k->kind == GLOBFORM) break;
    if (k->arity > 0) {
      out = moldname(k);
      break;
    }
    h = k;
  }
  if (out)
    for (glob* h : chain) h->fold = out;
  return out;
}

// ---------------------------------------------------------------------------
// Free binders and values

void moldunio(std::vector<int>& a, const std::vector<int>& b) {
  std::vector<int> out;
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  a = std::move(out);
}

const std::vector<int>& moldfree(expr* e) {
  if (e->freeknown) return e->free;
  std::vector<int> f;
  switch (e->kind) {
    case EXPRVARS: f.push_back(e->id); break;
    case EXPRLAMB: {
      f = moldfree(e->body);
      for (int p : e->parm) f.erase(std::remove(f.begin(), f.end(), p), f.end());
      break;
    }
    case EXPRLETS: {
      f = moldfree(e->body);
      f.erase(std::remove(f.begin(), f.end(), e->id), f.end());
      moldunio(f, moldfree(e->val));
      break;
    }
    case EXPRAPPS:
      f = moldfree(e->head);
      for (expr* a : e->args) moldunio(f, moldfree(a));
      break;
    default: break;
  }
  e->free = std::move(f);
  e->freeknown = true;
  return e->free;
}

// An expression whose evaluation is already its value: no step of the
// reference machine would do anything to it.
bool moldvalu(expr* e) {
  switch (e->kind) {
    case EXPRVARS:
    case EXPRLITS:
    case EXPRNAME:
    case EXPRLAMB: return true;
    case EXPRAPPS: {
      size_t n = e->args.size();
      expr* h = e->head;
      bool part = (h->kind == EXPRNAME && n < size_t(h->g->arity) && h->g->kind != GLOBFORM) ||
                  (h->kind == EXPRLAMB && n < h->parm.size());
      if (!part) return false;
      for (expr* a : e->args)
        if (!moldvalu(a)) return false;
      return true;
    }
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// Code

enum moldposn { MOLDVALU, MOLDRETS };

struct moldunit {
  code* c;
  std::unordered_map<int, uint16_t> slots;
  int top = 0;
  int fuel = MOLDFUEL;
};

uint16_t moldtake(moldunit& G, int n) {
  int s = G.top;
  G.top += n;
  if (G.top > int(G.c->nslots)) G.c->nslots = uint32_t(G.top);
  if (G.top > 60000) moldfail("an expression needing too many slots");
  return uint16_t(s);
}

size_t moldemit(moldunit& G, uint16_t op, uint16_t a = 0, uint16_t b = 0, uint16_t c = 0) {
  insn i;
  i.op = op;
  i.a = a;
  i.b = b;
  i.c = c;
  i.j = 0;
  i.m = 0;
  i.i = 0;
  i.k = 0;
  i.own = 0;
  G.c->list.push_back(i);
  return G.c->list.size() - 1;
}

uint32_t moldhere(moldunit& G) { return uint32_t(G.c->list.size()); }

uint16_t moldslot(moldunit& G, int id) {
  auto it = G.slots.find(id);
  if (it == G.slots.end()) {
    moldfail("an unbound binder");
    return 0;
  }
  return it->second;
}

site* moldsite(moldunit& G, expr* e, const std::vector<int>& caps,
               const std::vector<uint16_t>& more) {
  moldstat& S = moldall();
  S.sites.emplace_back();
  site* s = &S.sites.back();
  s->e = e;
  for (int b : caps) s->slots.push_back(moldslot(G, b));
  s->slots.insert(s->slots.end(), more.begin(), more.end());
  return s;
}

void moldgenr(moldunit& G, expr* e, moldposn p, uint16_t d);
void moldgapp(moldunit& G, expr* h, std::vector<expr*> args, moldposn p, uint16_t d);
void moldlets(moldunit& G, expr* e, const std::vector<expr*>& args, moldposn p, uint16_t d);

void moldrets(moldunit& G, moldposn p, uint16_t r) {
  if (p == MOLDRETS) moldemit(G, INSNRETS, r);
}

// The slot a value is made in: d for a value, a new temporary for a return.
uint16_t moldinto(moldunit& G, moldposn p, uint16_t d) {
  return p == MOLDVALU ? d : moldtake(G, 1);
}

void moldthkn(moldunit& G, expr* e, uint16_t d) {
  size_t k = moldemit(G, INSNTHNK, d);
  G.c->list[k].s = moldsite(G, e, moldfree(e), {});
}

void moldclos(moldunit& G, expr* lam, const std::vector<uint16_t>& applied, uint16_t d) {
  moldlamb(lam);
  if (applied.empty() && moldfree(lam).empty()) {
    // A lambda that captures nothing is one value, made here.
    if (!lam->lit) {
      objc* o = itemmake(ITEMCLOS, 0);
      o->h.a = lam;
      lam->lit = itemfrom(o);
    }
    moldemit(G, INSNLITS, d);
    G.c->list.back().i = lam->lit;
    return;
  }
  size_t k = moldemit(G, INSNCLOS, d);
  G.c->list[k].s = moldsite(G, lam, moldfree(lam), applied);
}

// A value or an unevaluated argument in slot d.
void moldpend(moldunit& G, expr* e, uint16_t d) {
  if (moldvalu(e))
    moldgenr(G, e, MOLDVALU, d);
  else
    moldthkn(G, e, d);
}

expr* moldinst(expr* t, const std::vector<expr*>& args) {
  if (t->kind == EXPRPARM) return args[size_t(t->id)];
  if (t->kind != EXPRAPPS) return t;
  std::vector<expr*> as;
  for (expr* a : t->args) as.push_back(moldinst(a, args));
  return moldapps(moldinst(t->head, args), std::move(as));
}

void moldappy(moldunit& G, uint16_t fs, const std::vector<expr*>& args, moldposn p, uint16_t d);

// f applied to args, f a value in slot fs known only when the code runs.
void moldappx(moldunit& G, uint16_t fs, const std::vector<expr*>& args, moldposn p, uint16_t d) {
  expr* lam = args.size() == 2 ? args[1] : nullptr;
  if (!lam || lam->kind != EXPRLAMB || lam->parm.size() != 2) {
    moldappy(G, fs, args, p, d);
    return;
  }
  // f a (h\t\b), f most often a list: for a cell J x y, which gives
  // (h\t\b) x y, b runs here with x and y in the slots of h and t.
  uint16_t sh = moldtake(G, 1), st = moldtake(G, 1);
  size_t cell = moldemit(G, INSNCELL, fs, sh, st);
  G.slots[lam->parm[0]] = sh;
  G.slots[lam->parm[1]] = st;
  int mark = G.top;
  moldgenr(G, lam->body, p, d);
  G.top = mark;
  G.slots.erase(lam->parm[0]);
  G.slots.erase(lam->parm[1]);
  size_t end = p == MOLDVALU ? moldemit(G, INSNJUMP) : SIZE_MAX;
  G.c->list[cell].m = moldhere(G);
  moldappy(G, fs, args, p, d);
  if (end != SIZE_MAX) G.c->list[end].j = moldhere(G);
}

void moldappy(moldunit& G, uint16_t fs, const std::vector<expr*>& args, moldposn p, uint16_t d) {
  size_t n = args.size();
  std::vector<size_t> ends;
  size_t test = SIZE_MAX;
  if (n >= 2 && G.fuel > 0) {
    // K a b ... is a ..., H a b ... is b ...: a compare just made into fs
    // branches at once. Each side is made with the rest of the arguments, so
    // a branch spends the unit's fuel as a contraction does: a chain a a a ...
    // would otherwise double the code at every second argument.
    --G.fuel;
    test = moldemit(G, INSNTEST, fs);
    if (test > 0) {
      insn& prev = G.c->list[test - 1];
      if (prev.op >= INSNLESS && prev.op <= INSNDIFF && prev.a == fs) prev.j = 1;
    }
  }
  uint16_t base = moldtake(G, int(n));
  bool all = true;
  for (size_t i = 0; i < n; ++i) {
    if (moldvalu(args[i]))
      moldgenr(G, args[i], MOLDVALU, uint16_t(base + i));
    else
      all = false;
  }
  auto apply = [&] {
    size_t k = moldemit(G, p == MOLDVALU ? INSNAPPV : INSNTAPV, d, fs, base);
    G.c->list[k].m = uint32_t(n);
    if (p == MOLDVALU) ends.push_back(moldemit(G, INSNJUMP));
  };
  if (all) {
    apply();
  } else {
    // The arguments that need evaluation go as unevaluated ones, whose code
    // is made once, when first run: a head that takes them all evaluated
    // has them evaluated here first to last, any other takes them as they are.
    for (size_t i = 0; i < n; ++i)
      if (!moldvalu(args[i])) moldthkn(G, args[i], uint16_t(base + i));
    size_t stri = moldemit(G, INSNSTRI, fs, uint16_t(n));
    apply();
    G.c->list[stri].j = moldhere(G);
    for (size_t i = 0; i < n; ++i)
      if (!moldvalu(args[i])) moldemit(G, INSNEVAL, uint16_t(base + i));
    apply();
  }
  if (test != SIZE_MAX) {
    for (int side = 0; side < 2; ++side) {
      uint32_t here = moldhere(G);
      if (side == 0)
        G.c->list[test].j = here;
      else
        G.c->list[test].m = here;
      int mark = G.top;
      moldgapp(G, args[size_t(side)], std::vector<expr*>(args.begin() + 2, args.end()), p, d);
      G.top = mark;
      if (p == MOLDVALU) ends.push_back(moldemit(G, INSNJUMP));
    }
    if (test > 0) {
      insn& prev = G.c->list[test - 1];
      if (prev.j == 1) {
        prev.j = G.c->list[test].j;
        prev.m = G.c->list[test].m;
      }
    }
  }
  for (size_t k : ends) G.c->list[k].j = moldhere(G);
}

uint16_t moldfast(const std::string& name) {
  static const std::map<std::string, uint16_t> ops = {
      {"plus", INSNPLUS}, {"dash", INSNDASH}, {"mult", INSNMULT}, {"over", INSNOVER},
      {"cent", INSNCENT}, {"less", INSNLESS}, {"gteq", INSNGTEQ}, {"same", INSNSAME},
      {"diff", INSNDIFF}};
  auto it = ops.find(name);
  return it == ops.end() ? uint16_t(INSNPRIM) : it->second;
}

// Counts one level of the compiler's recursion for as long as it lives.
struct molddeep {
  bool ok = molddown();
  ~molddeep() { --moldall().depth; }
};

void moldgapp(moldunit& G, expr* h, std::vector<expr*> args, moldposn p, uint16_t d) {
  molddeep deep;
  if (!deep.ok) return;
  if (h->kind == EXPRAPPS) {
    std::vector<expr*> all = h->args;
    all.insert(all.end(), args.begin(), args.end());
    args = std::move(all);
    h = h->head;
  }
  size_t n = args.size();
  if (n == 0 && !(h->kind == EXPRNAME && h->g->arity == 0)) {
    moldgenr(G, h, p, d);
    return;
  }
  switch (h->kind) {
    case EXPRNAME: {
      glob* g = h->g;
      size_t a = size_t(g->arity);
      if (g->kind == GLOBLAZY && n >= a && G.fuel > 0) {
        --G.fuel;
        std::vector<expr*> rest(args.begin() + long(a), args.end());
        expr* body = moldinst(g->tmpl, std::vector<expr*>(args.begin(), args.begin() + long(a)));
        moldgapp(G, body, rest, p, d);
        return;
      }
      if (n < a) {
        bool all = true;
        for (expr* x : args) all = all && moldvalu(x);
        if (all || p == MOLDVALU || !g->lazy) {
          uint16_t base = moldtake(G, int(n));
          for (size_t i = 0; i < n; ++i) moldgenr(G, args[i], MOLDVALU, uint16_t(base + i));
          uint16_t r = moldinto(G, p, d);
          moldemit(G, INSNPAPS, r, base, uint16_t(n));
          G.c->list.back().g = g;
          moldrets(G, p, r);
          return;
        }
        // A lazy head short of arguments, as the return: the pending
        // arguments of the frames on top may complete it.
        size_t chk = moldemit(G, INSNLCHK, uint16_t(a - n));
        uint16_t base = moldtake(G, int(n));
        for (size_t i = 0; i < n; ++i) moldgenr(G, args[i], MOLDVALU, uint16_t(base + i));
        moldemit(G, INSNPAPS, base, base, uint16_t(n));
        G.c->list.back().g = g;
        moldemit(G, INSNRETS, base);
        G.c->list[chk].j = moldhere(G);
        for (size_t i = 0; i < n; ++i) moldpend(G, args[i], uint16_t(base + i));
        moldemit(G, INSNLAZY, 0, base, uint16_t(n));
        G.c->list.back().g = g;
        return;
      }
      if (g->kind == GLOBBUIL) {
        uint16_t op = (a == 2 && g->regar == 2) ? moldfast(g->name) : uint16_t(INSNPRIM);
        uint16_t base = moldtake(G, int(a) > 0 ? int(a) : 1);
        uint16_t r = (n == a) ? moldinto(G, p, d) : base;
        if (op == INSNPRIM) {
          for (size_t i = 0; i < a; ++i) moldgenr(G, args[i], MOLDVALU, uint16_t(base + i));
          moldemit(G, INSNPRIM, r, base, uint16_t(a));
        } else {
          // An operand is read from its variable's slot, or is the one
          // literal the instruction holds; others are evaluated first.
          uint16_t from[2];
          item k = 0;
          for (size_t i = 0; i < 2; ++i) {
            if (args[i]->kind == EXPRVARS) {
              from[i] = moldslot(G, args[i]->id);
            } else if (args[i]->kind == EXPRLITS && !k) {
              k = args[i]->lit;
              from[i] = MOLDKEPT;
            } else {
              from[i] = uint16_t(base + i);
              moldgenr(G, args[i], MOLDVALU, from[i]);
            }
          }
          moldemit(G, op, r, from[0], from[1]);
          G.c->list.back().k = k;
        }
        G.c->list.back().g = g;
        if (n == a) {
          moldrets(G, p, r);
          return;
        }
        moldappx(G, r, std::vector<expr*>(args.begin() + long(a), args.end()), p, d);
        return;
      }
      if (g->kind == GLOBUSER && n == a) {
        uint16_t base = moldtake(G, int(n));
        for (size_t i = 0; i < n; ++i) moldgenr(G, args[i], MOLDVALU, uint16_t(base + i));
        moldemit(G, p == MOLDVALU ? INSNCALL : INSNTAIL, d, base, uint16_t(n));
        G.c->list.back().g = g;
        return;
      }
      if (g->kind == GLOBUSER) {
        // Over-applied: the extra arguments wait as pending arguments while
        // the definition runs, as the reference machine's frames would.
        uint16_t base = moldtake(G, int(a));
        for (size_t i = 0; i < a; ++i) moldgenr(G, args[i], MOLDVALU, uint16_t(base + i));
        size_t m = n - a;
        uint16_t rb = moldtake(G, int(m));
        for (size_t j = 0; j < m; ++j) moldpend(G, args[a + j], uint16_t(rb + j));
        size_t pret = SIZE_MAX;
        if (p == MOLDVALU) pret = moldemit(G, INSNPRET, d);
        for (size_t j = m; j-- > 0;) moldemit(G, INSNPUSH, uint16_t(rb + j));
        moldemit(G, p == MOLDVALU ? INSNENTR : INSNTENT, 0, base, uint16_t(a));
        G.c->list.back().g = g;
        if (pret != SIZE_MAX) G.c->list[pret].j = moldhere(G);
        return;
      }
      if (g->kind == GLOBLAZY) {
        // Out of compile-time contractions: the run loop contracts it.
        uint16_t fs = moldtake(G, 1);
        moldemit(G, INSNLITS, fs);
        G.c->list.back().i = itemname(g);
        uint16_t base = moldtake(G, int(n));
        for (size_t i = 0; i < n; ++i) moldpend(G, args[i], uint16_t(base + i));
        size_t k = moldemit(G, p == MOLDVALU ? INSNAPPV : INSNTAPV, d, fs, base);
        G.c->list[k].m = uint32_t(n);
        return;
      }
      moldfail("an application of " + g->name);
      return;
    }
    case EXPRVARS: moldappx(G, moldslot(G, h->id), args, p, d); return;
    case EXPRCONS:
    case EXPRLITS: {
      uint16_t t = moldtake(G, 1);
      moldgenr(G, h, MOLDVALU, t);
      moldappx(G, t, args, p, d);
      return;
    }
    case EXPRLAMB: {
      size_t np = h->parm.size();
      if (n >= np) {
        // A lambda applied where it stands: its arguments go to its slots.
        for (size_t i = 0; i < np; ++i) {
          uint16_t s = moldtake(G, 1);
          moldgenr(G, args[i], MOLDVALU, s);
          G.slots[h->parm[i]] = s;
        }
        moldgapp(G, h->body, std::vector<expr*>(args.begin() + long(np), args.end()), p, d);
        for (size_t i = 0; i < np; ++i) G.slots.erase(h->parm[i]);
        return;
      }
      uint16_t base = moldtake(G, int(n));
      std::vector<uint16_t> applied;
      for (size_t i = 0; i < n; ++i) {
        moldgenr(G, args[i], MOLDVALU, uint16_t(base + i));
        applied.push_back(uint16_t(base + i));
      }
      uint16_t r = moldinto(G, p, d);
      moldclos(G, h, applied, r);
      moldrets(G, p, r);
      return;
    }
    case EXPRLETS: moldlets(G, h, args, p, d); return;
    default: moldfail("an unknown expression"); return;
  }
}

// A let, its body applied to args: the value first, into the binder's slot.
void moldlets(moldunit& G, expr* e, const std::vector<expr*>& args, moldposn p, uint16_t d) {
  uint16_t s = moldtake(G, 1);
  moldgenr(G, e->val, MOLDVALU, s);
  G.slots[e->id] = s;
  moldgapp(G, e->body, args, p, d);
  G.slots.erase(e->id);
}

void moldgenr(moldunit& G, expr* e, moldposn p, uint16_t d) {
  molddeep deep;
  if (!deep.ok) return;
  int mark = G.top;
  switch (e->kind) {
    case EXPRVARS: {
      uint16_t s = moldslot(G, e->id);
      if (p == MOLDVALU)
        moldemit(G, INSNMOVE, d, s);
      else
        moldemit(G, INSNRETS, s);
      break;
    }
    case EXPRLITS:
    case EXPRNAME: {
      uint16_t r = moldinto(G, p, d);
      moldemit(G, INSNLITS, r);
      G.c->list.back().i = e->kind == EXPRLITS ? e->lit : itemname(e->g);
      moldrets(G, p, r);
      break;
    }
    case EXPRCONS: {
      uint16_t r = moldinto(G, p, d);
      moldemit(G, INSNCONS, r);
      G.c->list.back().g = e->g;
      moldrets(G, p, r);
      break;
    }
    case EXPRLAMB: {
      uint16_t r = moldinto(G, p, d);
      moldclos(G, e, {}, r);
      moldrets(G, p, r);
      break;
    }
    case EXPRLETS: moldlets(G, e, {}, p, d); break;
    case EXPRAPPS: moldgapp(G, e->head, e->args, p, d); break;
    default: moldfail("an unknown expression"); break;
  }
  G.top = mark;
}

// Code for an expression returned from its own activation, whose first
// slots hold the binders given.
// The slots an instruction reads and writes, and where it may go next.
struct moldflow {
  std::vector<uint16_t> use, def;
  uint32_t next[3];
  int count = 0;
};

moldflow moldstep(const code* c, size_t i) {
  const insn& I = c->list[i];
  moldflow f;
  auto uses = [&](uint16_t from, size_t n) {
    for (size_t k = 0; k < n; ++k) f.use.push_back(uint16_t(from + k));
  };
  auto to = [&](uint32_t t) { f.next[f.count++] = t; };
  bool ends = false;
  switch (I.op) {
    case INSNLITS:
    case INSNCONS: f.def.push_back(I.a); break;
    case INSNMOVE:
      uses(I.b, 1);
      f.def.push_back(I.a);
      break;
    case INSNPLUS: case INSNDASH: case INSNMULT: case INSNOVER: case INSNCENT:
    case INSNLESS: case INSNGTEQ: case INSNSAME: case INSNDIFF:
      if (I.b != MOLDKEPT) uses(I.b, 1);
      if (I.c != MOLDKEPT) uses(I.c, 1);
      if (I.j) {
        to(I.j);
        to(I.m);
      } else {
        f.def.push_back(I.a);
      }
      break;
    case INSNPRIM:
    case INSNPAPS:
      uses(I.b, I.c);
      f.def.push_back(I.a);
      break;
    case INSNCALL:
      uses(I.b, I.c);
      for (uint16_t k = 0; k < I.c; ++k) f.def.push_back(uint16_t(I.b + k));
      f.def.push_back(I.a);
      break;
    case INSNENTR:
      uses(I.b, I.c);
      for (uint16_t k = 0; k < I.c; ++k) f.def.push_back(uint16_t(I.b + k));
      break;
    case INSNTAIL:
    case INSNTENT:
    case INSNLAZY:
      uses(I.b, I.c);
      ends = true;
      break;
    case INSNPUSH:
      uses(I.a, 1);
      f.def.push_back(I.a);
      break;
    case INSNCLOS:
    case INSNTHNK:
      f.use = I.s->slots;
      f.def.push_back(I.a);
      break;
    case INSNAPPV:
      uses(I.b, 1);
      uses(I.c, I.m);
      f.def.push_back(I.a);
      break;
    case INSNTAPV:
      uses(I.b, 1);
      uses(I.c, I.m);
      ends = true;
      break;
    case INSNTEST:
      uses(I.a, 1);
      to(I.j);
      to(I.m);
      break;
    case INSNSTRI:
      uses(I.a, 1);
      to(I.j);
      break;
    case INSNCELL:
      uses(I.a, 1);
      to(I.m);
      break;
    case INSNLCHK: to(I.j); break;
    case INSNJUMP:
      to(I.j);
      ends = true;
      break;
    case INSNRETS:
      uses(I.a, 1);
      ends = true;
      break;
    case INSNEVAL:
      uses(I.a, 1);
      f.def.push_back(I.a);
      break;
    default: break;
  }
  if (!ends) to(uint32_t(i + 1));
  return f;
}

// Which slots are read again later, found backwards over the finished code.
// A copy from a slot that is dead after it moves the value instead, and a
// builtin is told which of its arguments' slots are dead after the call, so
// that it sees a value nothing else holds as the reference machine would
// (cork and tail edit such a post in place). Large codes are left as they are.
void moldlive(code* c) {
  size_t n = c->list.size(), w = (size_t(c->nslots) + 63) / 64;
  if (n * w > (size_t(1) << 22)) return;
  std::vector<moldflow> flow;
  for (size_t i = 0; i < n; ++i) flow.push_back(moldstep(c, i));
  std::vector<uint64_t> live(n * w, 0);  // live after each instruction
  auto bit = [&](size_t i, uint16_t sl) { return (live[i * w + sl / 64] >> (sl % 64)) & 1; };
  for (bool again = true; again;) {
    again = false;
    for (size_t i = n; i-- > 0;) {
      std::vector<uint64_t> out(w, 0);
      const moldflow& f = flow[i];
      for (int k = 0; k < f.count; ++k) {
        uint32_t t = f.next[k];
        if (t >= n) continue;
        // live before t: what t reads, and what is live after it that it does not write
        std::vector<uint64_t> in(live.begin() + long(t * w), live.begin() + long(t * w + w));
        for (uint16_t d : flow[t].def) in[d / 64] &= ~(uint64_t(1) << (d % 64));
        for (uint16_t u : flow[t].use) in[u / 64] |= uint64_t(1) << (u % 64);
        for (size_t q = 0; q < w; ++q) out[q] |= in[q];
      }
      for (size_t q = 0; q < w; ++q)
        if ((live[i * w + q] | out[q]) != live[i * w + q]) {
          live[i * w + q] |= out[q];
          again = true;
        }
    }
  }
  for (size_t i = 0; i < n; ++i) {
    insn& I = c->list[i];
    if (I.op == INSNMOVE && I.a != I.b && !bit(i, I.b)) I.c = 1;
    // An operand whose slot the result overwrites is dead after it too.
    auto dead = [&](uint16_t sl) { return sl == I.a || !bit(i, sl); };
    if (I.op == INSNPRIM)
      for (uint16_t k = 0; k < I.c && k < 16; ++k)
        if (dead(uint16_t(I.b + k))) I.m |= 1u << k;
    if (I.op >= INSNPLUS && I.op <= INSNDIFF && !I.j) {
      if (I.b != MOLDKEPT && dead(I.b)) I.own |= 1;
      if (I.c != MOLDKEPT && I.c != I.b && dead(I.c)) I.own |= 2;
    }
  }
}

code* moldcode(expr* e, const std::vector<int>& first) {
  moldstat& S = moldall();
  S.codes.emplace_back();
  code* c = &S.codes.back();
  moldunit G;
  G.c = c;
  for (int b : first) G.slots[b] = moldtake(G, 1);
  c->nargs = uint32_t(first.size());
  moldgenr(G, e, MOLDRETS, 0);
  if (S.ok) moldlive(c);
  return c;
}

// The leading lambdas of a definition body.
int moldkeys(hand& body, std::vector<char>& keys) {
  while (selfform(body) == 'u') {
    keys.push_back(body.q().r().t());
    body = body.r();
  }
  return int(keys.size());
}

// A definition's body under its leading lambdas, whose binders go to ids.
expr* moldbody(const hand& body, std::vector<int>& ids) {
  hand b = body;
  std::vector<char> keys;
  moldkeys(b, keys);
  moldscop sc;
  for (char k : keys) {
    ids.push_back(moldbind(k));
    sc.v.push_back({k, ids.back()});
  }
  return moldbuild(b, sc);
}

expr* moldtmpl(const hand& body) {
  std::vector<int> ids;
  expr* e = moldbody(body, ids);
  // The parameters become placeholders that a contraction fills in.
  std::vector<expr*> todo{e};
  std::vector<expr*> all;
  while (!todo.empty()) {
    expr* x = todo.back();
    todo.pop_back();
    all.push_back(x);
    if (x->kind == EXPRAPPS) {
      todo.push_back(x->head);
      for (expr* a : x->args) todo.push_back(a);
    } else if (x->kind != EXPRVARS && x->kind != EXPRNAME && x->kind != EXPRLITS) {
      moldfail("a lazy combinator with a binder in its body");
    }
  }
  for (expr* x : all) {
    if (x->kind != EXPRVARS) continue;
    auto at = std::find(ids.begin(), ids.end(), x->id);
    x->kind = EXPRPARM;
    x->id = int(at - ids.begin());
  }
  return e;
}

}  // namespace

void moldwipe() {
  moldstat& S = moldall();
  // The stored values of constants, the literals of the expressions and the
  // view pair own their items; code borrows them.
  for (glob& g : S.globs) itemputs(g.value, 0);
  for (expr& e : S.exprs) itemputs(e.lit, 0);
  itemputs(S.xjay, 0);
  S.globs.clear();
  S.names.clear();
  std::fill(std::begin(S.comb), std::end(S.comb), nullptr);
  S.exprs.clear();
  S.codes.clear();
  S.sites.clear();
  S.letters.clear();
  S.why.clear();
  S.ok = true;
  S.depth = 0;
}

bool moldprog() {
  moldstat& S = moldall();
  moldwipe();
  moldbase();
  const oathmap& oath = bothdefs();
  const bikemap& bike = bothflag();
  // Node identity and addresses are not kept by the compiled machine.
  for (const char* name : {"raws", "leak", "tern"})
    if (oath.count(name)) {
      moldfail(std::string("the builtin ") + name);
      return false;
    }
  std::map<std::string, hand> rule;
  for (auto& [name, body] : progrule()) rule.emplace(name, body);
  for (const char* c = MOLDLAZY; *c; ++c) {
    auto it = oath.find(std::string(1, *c));
    if (it != oath.end() && !selfsame(it->second, rule[it->first])) {
      moldfail("a redefined combinator " + it->first);
      return false;
    }
  }
  const primmap& prims = primtabl();
  for (const auto& [name, body] : oath) {
    if (name.empty()) continue;
    S.globs.emplace_back();
    glob* g = &S.globs.back();
    g->name = name;
    g->leaf = hand(name);
    hand b = body;
    std::vector<char> keys;
    g->arity = moldkeys(b, keys);
    g->lazy = moldlazy(name[0]);
    auto p = prims.find(name);
    if (p != prims.end()) {
      g->kind = GLOBBUIL;
      g->func = p->second.func;
      g->regar = p->second.arit;
    } else if (name == "\\" || name == "{") {
      g->kind = GLOBFORM;
    } else if (name.size() == 1 && g->lazy) {
      g->kind = GLOBLAZY;
    } else if (g->arity == 0) {
      g->kind = GLOBCONS;
      auto f = bike.find(name);
      g->state = (f != bike.end() && f->second == 1) ? CONSEACH : CONSNONE;
    } else {
      g->kind = GLOBUSER;
    }
    S.names.emplace(name, g);
    if (name.size() == 1) S.comb[static_cast<unsigned char>(name[0])] = g;
  }
  for (const char* c : {"J", "K", "H", "I", "V", "X", "Z", "G"})
    if (!moldcomb(c[0])) {
      moldfail(std::string("no combinator ") + c);
      return false;
    }
  for (glob& g : S.globs) {
    if (g.kind == GLOBLAZY) g.tmpl = moldtmpl(oath.find(g.name)->second);
  }
  {
    objc* o = itemmake(ITEMPAPS, 1);
    o->h.g = moldcomb('X');
    o->v[0] = itemname(moldcomb('J'));
    S.xjay = itemfrom(o);
  }
  for (glob& g : S.globs) {
    if (!S.ok) break;
    if (g.kind != GLOBUSER && g.kind != GLOBCONS) continue;
    std::vector<int> ids;
    expr* e = moldbody(oath.find(g.name)->second, ids);
    g.body = moldcode(e, ids);
  }
  return S.ok;
}

bool moldlazy(char c) { return c != 0 && std::strchr(MOLDLAZY, c) != nullptr; }

const std::string& moldwhys() { return moldall().why; }

code* moldmain(const hand& e) {
  moldbase();
  moldscop sc;
  expr* x = moldbuild(e, sc);
  code* c = moldcode(x, {});
  return moldall().ok ? c : nullptr;
}

code* moldthnk(expr* e) {
  if (!e->thnk) {
    moldbase();
    e->thnk = moldcode(e, moldfree(e));
    // Part of an expression that compiled: it compiles too.
    MUST(moldall().ok);
  }
  return e->thnk;
}

code* moldlamb(expr* e) {
  if (!e->lamb) {
    std::vector<int> first = moldfree(e);
    first.insert(first.end(), e->parm.begin(), e->parm.end());
    e->lamb = moldcode(e->body, first);
  }
  return e->lamb;
}

glob* moldfind(const std::string& name) {
  moldstat& S = moldall();
  auto it = S.names.find(name);
  return it == S.names.end() ? nullptr : it->second;
}

glob* moldcomb(char c) { return moldall().comb[static_cast<unsigned char>(c)]; }

char moldletr(int binder) { return moldall().letters[size_t(binder)]; }

item moldxjay() { return moldall().xjay; }
