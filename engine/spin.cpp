#include "engine/spin.h"

#include <algorithm>
#include <cstring>
#include <malloc.h>
#include <string>
#include <vector>

#include "engine/back.h"
#include "engine/eval.h"
#include "host/fuel.h"
#include "host/lims.h"
#include "engine/huge.h"
#include "engine/item.h"
#include "host/must.h"
#include "terms/both.h"
#include "terms/nude.h"
#include "terms/self.h"
#include "terms/shot.h"
#include "values/crcl.h"
#include "values/dgts.h"
#include "values/ntgr.h"
#include "values/ntrl.h"
#include "values/true.h"

namespace {

// Frames. The reference machine's continuation is a chain of terms; here it
// is a vector, with one more kind of frame, the return into an activation.
enum : uint8_t {
  FRAMRETS,  // resume code fn at pc in the activation at fp, the value into dst
  FRAMTARG,  // a pending argument x (the reference machine's application frame)
  FRAMSTOR,  // store the value of the constant x
  FRAMARGS,  // apply the value x to the value coming back
  FRAMFPAP,  // the value coming back is argument idx of the partial application x
  FRAMTLET,  // substitute the value coming back for letr in the term t
  FRAMTOPS,  // the end of the run
};

struct fram {
  uint8_t kind;
  char letr;
  uint16_t dst;
  uint32_t idx;
  uint64_t fp;
  const code* fn;
  const insn* pc;
  item x;
  node* t;
};

fram spinfram(uint8_t kind, item x = 0) {
  fram f;
  f.kind = kind;
  f.letr = 0;
  f.dst = 0;
  f.idx = 0;
  f.fp = 0;
  f.fn = nullptr;
  f.pc = nullptr;
  f.x = x;
  f.t = nullptr;
  return f;
}

item spinzeta() { return itemname(moldcomb('Z')); }
item spinbool(bool b) { return itemname(moldcomb(b ? 'K' : 'H')); }

bool spinshot(item x) {
  if (!itemheap(x) || itemobjc(x)->kind != ITEMNODE) return false;
  return selfshot(hand(itemback(x)));
}

// Whether a value in normal form takes its arguments unevaluated, and how
// many it still takes before it contracts.
struct spinhead {
  bool lazy;
  int rem;
};

// What a closure still takes.
int spinrems(const objc* o) { return int(o->h.a->parm.size()) - (o->n - int(o->h.a->free.size())); }

spinhead spinlook(item f) {
  if (itemsmal(f)) return {false, 1};
  if (itemglob(f)) return {itemgrab(f)->lazy, itemgrab(f)->arity};
  objc* o = itemobjc(f);
  if (o->kind == ITEMPAPS) return {o->h.g->lazy, o->h.g->arity - o->n};
  if (o->kind == ITEMCLOS) return {false, spinrems(o)};
  if (o->kind == ITEMHUGE) return {false, 1};
  MUST(o->kind == ITEMNODE);
  hand h(o->back);
  if (h.u()) return {moldlazy(h.t()), 1};
  if (selfshot(h) || selfform(h) == 'u') return {false, 1};
  int k = 0;
  while (h.p()) {
    h = h.q();
    ++k;
  }
  glob* g = moldfind(h.nodetext());
  if (g) return {g->lazy, g->arity - k};
  return {moldlazy(h.t()), 1 - k};
}

// The builtin g applied to n values, as the reference machine calls it: with
// the whole application, read back, whose terms are held here during the
// call as the reference machine's list of arguments holds them. The values
// whose slots are dead after the call (bits of own) are let go before it: a
// post that nothing else holds then has the count of one that only the call
// holds, and cork and tail edit it in place.
item spinprim(glob* g, item* const* a, int n, unsigned own) {
  if (n < g->regar) return spinzeta();
  // The reference machine takes a step of its own for every builtin call and
  // polls on both sides of it: a signal that came before (also during a
  // handler term) is handled before the call, one that the call raised
  // right after it. A handler term runs outside the list below.
  bothpoll();
  // Builtins never call back into the machine, so one list serves every call.
  static std::vector<hand> hold;
  hand app = g->leaf;
  for (int i = 0; i < n; ++i) {
    hold.push_back(backterm(*a[i]));
    app = app(hold.back());
  }
  for (int i = 0; i < n && i < 32; ++i)
    if ((own >> i) & 1) itemdrop(itemtake(*a[i]));
  item r = backitem(g->func(app));
  hold.clear();
  bothpoll();
  return r;
}

item spinprim(glob* g, item* a, int n, unsigned own) {
  // A builtin has at most ten arguments, as many as a definition.
  item* at[16];
  MUST(n <= 16);
  for (int i = 0; i < n; ++i) at[i] = a + i;
  return spinprim(g, at, n, own);
}

// The sum of two zits leaves, as plus makes it: one leaf of the elements of
// both. 0 for anything else.
item spinjoin(item p, item q) {
  if (!itemheap(p) || !itemheap(q) || itemobjc(p)->kind != ITEMNODE || itemobjc(q)->kind != ITEMNODE) return 0;
  node* a = itemback(p);
  node* b = itemback(q);
  if (!nodegetu(a) || !nodegetu(b) || nodebody(a)[0] != '[' || nodebody(b)[0] != '[') return 0;
  // A "[" leaf's length is cached in its header below 65,536 bytes.
  auto size = [](node* u) { return nodewide(u) > 1 ? size_t(nodewide(u)) : hand(u).nodetext().size(); };
  size_t la = size(a), lb = size(b);
  node* u = nodeleaf(int64_t(la + lb - 2), '[');
  std::memcpy(nodebody(u), nodebody(a), la - 1);
  std::memcpy(nodebody(u) + la - 1, nodebody(b) + 1, lb - 1);
  return itemnode(hand(u));
}

// f (a glob, a partial application or a closure) with more arguments, all
// values unless the result is marked lazy.
item spinmore(item f, const item* a, int n, bool lazy) {
  if (n == 0) return itemkeep(f);
  objc* o;
  if (itemglob(f)) {
    o = itemmake(ITEMPAPS, n);
    o->h.g = itemgrab(f);
    for (int i = 0; i < n; ++i) o->v[i] = a[i];
  } else {
    objc* p = itemobjc(f);
    MUST(p->kind == ITEMPAPS || p->kind == ITEMCLOS);
    o = itemmake(p->kind, p->n + n);
    o->h = p->h;
    for (int i = 0; i < p->n; ++i) o->v[i] = itemkeep(p->v[i]);
    for (int i = 0; i < n; ++i) o->v[p->n + i] = a[i];
  }
  o->lazy = lazy;
  return itemfrom(o);
}

item spinterm(const hand& t) {
  objc* o = itemmake(ITEMTERM, 0);
  o->back = t.n;
  nodekeep(t.n);
  return itemfrom(o);
}

item spinpaps(glob* g, std::initializer_list<item> a) {
  objc* o = itemmake(ITEMPAPS, int(a.size()));
  o->h.g = g;
  int i = 0;
  for (item x : a) o->v[i++] = x;
  return itemfrom(o);
}

// A lazy combinator's body with its arguments filled in.
item spininst(const expr* t, const item* args) {
  switch (t->kind) {
    case EXPRPARM: return itemkeep(args[t->id]);
    case EXPRNAME: return itemname(t->g);
    case EXPRLITS: return itemkeep(t->lit);
    default: break;
  }
  MUST(t->kind == EXPRAPPS);
  item h = spininst(t->head, args);
  std::vector<item> as;
  bool values = true;
  for (const expr* a : t->args) {
    as.push_back(spininst(a, args));
    values = values && !itemlate(as.back());
  }
  if (itemglob(h) && values && int(as.size()) < itemgrab(h)->arity) {
    item p = spinmore(h, as.data(), int(as.size()), false);
    return p;
  }
  for (item a : as) {
    objc* o = itemmake(ITEMTAPP, 2);
    o->v[0] = h;
    o->v[1] = a;
    h = itemfrom(o);
  }
  return h;
}

void spinwipe(std::vector<item>& stk, std::vector<fram>& ctl) {
  for (fram& f : ctl) {
    itemdrop(f.x);
    if (f.t) nodedrop(f.t);
  }
  ctl.clear();
  for (item& x : stk) itemputs(x, 0);
}

}  // namespace

hand spinnorm(code* entry) {
  // Values come and go by the million, and long texts with them: the heap
  // keeps what it has rather than handing it back and asking for it again.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  std::vector<item> stk(size_t(1) << 12, 0);
  std::vector<fram> ctl;
  ctl.reserve(256);
  ctl.push_back(spinfram(FRAMTOPS));

  const code* fn = entry;
  uint64_t fp = 0, sp = 0;
  item* F = stk.data();
  const insn* pc = nullptr;
  const insn* ip = nullptr;
  const insn* B = nullptr;
  item* R = nullptr;
  item v = 0, x = 0;
  std::vector<item> args;
  glob* cycle = nullptr;
  const item kay = itemname(moldcomb('K')), aitch = itemname(moldcomb('H'));
  const glob* jay = moldcomb('J');

  // Room for an activation that ends at `end`.
  auto grow = [&](uint64_t end) {
    if (end + 8 > stk.size()) {
      stk.resize(std::max<size_t>(size_t(end + 8), stk.size() * 2), 0);
      F = stk.data() + fp;
    }
  };
  // A new activation of c at slot `at` whose first slots are already in
  // place. The rest may still hold what dead temporaries held: every slot is
  // written before it is read, and a write releases what it replaces.
  auto open = [&](const code* c, uint64_t at) {
    // Every call and every loop opens an activation: the handler terms of
    // the signals that have come run here, as the reference machine runs
    // them between two steps.
    bothpoll();
    grow(at + c->nslots);
    fn = c;
    fp = at;
    F = stk.data() + fp;
    sp = std::max(sp, at + c->nslots);
    pc = c->list.data();
  };
  // Releases slots from..to of the running activation.
  auto wipe = [&](uint32_t from, uint32_t to) {
    item* P = F;
    for (uint32_t i = from; i < to; ++i) {
      item x = P[i];
      if (x) {
        P[i] = 0;
        itemdrop(x);
      }
    }
  };
  // A new activation above everything, its first slots taken from a.
  // A new activation above everything, its first slots copies of the items
  // kept, then the items moved.
  auto fresh = [&](const code* c, const item* kept, size_t k, const item* moved, size_t m)
                   __attribute__((always_inline)) {
    uint64_t at = sp;
    grow(at + c->nslots);
    item* N = stk.data() + at;
    for (size_t i = 0; i < k; ++i) itemputs(N[i], itemkeep(kept[i]));
    for (size_t i = 0; i < m; ++i) itemputs(N[k + i], moved[i]);
    open(c, at);
  };
  // Releases the running activation.
  auto shut = [&] {
    wipe(0, fn->nslots);
    sp = fp;
  };
  auto pending = [&](uint32_t need) {
    uint32_t c = 0;
    for (size_t i = ctl.size(); i-- > 0 && c < need;) {
      if (ctl[i].kind != FRAMTARG) break;
      ++c;
    }
    return c;
  };
  auto pushret = [&](uint16_t dst, const insn* at) {
    fram f = spinfram(FRAMRETS);
    f.fn = fn;
    f.pc = at;
    f.fp = fp;
    f.dst = dst;
    ctl.push_back(f);
  };
  auto pushtarg = [&](item a) { ctl.push_back(spinfram(FRAMTARG, a)); };
  auto poptarg = [&] {
    item a = ctl.back().x;
    ctl.pop_back();
    return a;
  };

  open(entry, 0);
  goto run;

run:
  // The running activation is kept in locals: ip and R, with B the start
  // of its code; pc and F take them back before anything that may move them.
  ip = pc;
  R = F;
  B = fn->list.data();
  for (;;) {
    if (!fuelburn()) goto spent;
    const insn& I = *ip++;
    switch (I.op) {
      case INSNLITS: itemputs(R[I.a], itemkeep(I.i)); break;
      case INSNMOVE: itemputs(R[I.a], I.c ? itemtake(R[I.b]) : itemkeep(R[I.b])); break;
      case INSNCONS: {
        glob* g = I.g;
        if (g->state == CONSDONE) {
          itemputs(R[I.a], itemkeep(g->value));
          break;
        }
        if (g->state == CONSBUSY) {
          cycle = g;
          goto done;
        }
        pushret(I.a, ip);
        if (g->state == CONSNONE) {
          g->state = CONSBUSY;
          ctl.push_back(spinfram(FRAMSTOR, itemname(g)));
        }
        fresh(g->body, nullptr, 0, nullptr, 0);
        goto run;
      }
      case INSNPLUS:
      case INSNDASH:
      case INSNMULT:
      case INSNOVER:
      case INSNCENT:
      case INSNLESS:
      case INSNGTEQ:
      case INSNSAME:
      case INSNDIFF: {
        item p = I.b == 0xFFFF ? I.k : R[I.b], q = I.c == 0xFFFF ? I.k : R[I.c];
        if (itemsmal(p) && itemsmal(q)) {
          int64_t a = itemvalu(p), b = itemvalu(q), r = 0;
          bool fast = true;
          switch (I.op) {
            case INSNPLUS: r = a + b; break;
            case INSNDASH: r = a - b; break;
            case INSNMULT: fast = !__builtin_mul_overflow(a, b, &r); break;
            case INSNOVER:
              fast = b != 0;
              if (fast) r = a / b;
              break;
            case INSNCENT:
              fast = b != 0;
              if (fast) {
                r = a % b;
                if (r != 0 && ((r < 0) != (b < 0))) r += b;
              }
              break;
            default: {
              bool k = I.op == INSNLESS   ? a < b
                       : I.op == INSNGTEQ ? a >= b
                       : I.op == INSNSAME ? a == b
                                          : a != b;
              if (I.j)
                ip = B + (k ? I.j : I.m);
              else
                itemputs(R[I.a], k ? kay : aitch);
              continue;
            }
          }
          if (fast && itemfits(r)) {
            itemputs(R[I.a], itemwrap(r));
            break;
          }
        }
        if ((itemsmal(p) || hugesane(p)) && (itemsmal(q) || hugesane(q))) {
          static const char code[] = "+-*/%<>=#";
          char op = code[I.op - INSNPLUS];
          item r;
          if (op == '<' || op == '>' || op == '=' || op == '#') {
            int c = hugeordr(p, q);
            bool k = op == '<' ? c < 0 : op == '>' ? c >= 0 : op == '=' ? c == 0 : c != 0;
            itemputs(R[I.a], k ? kay : aitch);
            break;
          }
          if (hugecalc(op, p, q, r)) {
            itemputs(R[I.a], r);
            break;
          }
        }
        if (I.op == INSNPLUS) {
          item r = spinjoin(p, q);
          if (r) {
            itemputs(R[I.a], r);
            break;
          }
        }
        item ki = I.k;
        item* two[2] = {I.b == 0xFFFF ? &ki : &R[I.b], I.c == 0xFFFF ? &ki : &R[I.c]};
        itemputs(R[I.a], spinprim(I.g, two, 2, I.own));
        break;
      }
      case INSNPRIM: itemputs(R[I.a], spinprim(I.g, R + I.b, I.c, I.m)); break;
      case INSNCALL:
        pushret(I.a, ip);
        open(I.g->body, fp + I.b);
        goto run;
      case INSNTAIL:
      case INSNTENT: {
        for (uint16_t i = 0; i < I.c; ++i) itemputs(R[i], itemtake(R[I.b + i]));
        // A definition calling itself writes its slots again before it reads
        // them; another one may leave some as they are.
        if (I.g->body != fn) wipe(I.c, fn->nslots);
        sp = fp;
        open(I.g->body, fp);
        goto run;
      }
      case INSNENTR: open(I.g->body, fp + I.b); goto run;
      case INSNPRET: pushret(I.a, B + I.j); break;
      case INSNPUSH: pushtarg(itemtake(R[I.a])); break;
      case INSNPAPS: itemputs(R[I.a], [&] {
          objc* o = itemmake(ITEMPAPS, I.c);
          o->h.g = I.g;
          for (uint16_t i = 0; i < I.c; ++i) o->v[i] = itemkeep(R[I.b + i]);
          return itemfrom(o);
        }());
        break;
      case INSNCLOS:
      case INSNTHNK: {
        const site* s = I.s;
        objc* o = itemmake(I.op == INSNCLOS ? ITEMCLOS : ITEMTHNK, int(s->slots.size()));
        o->h.a = s->e;
        for (size_t i = 0; i < s->slots.size(); ++i) o->v[i] = itemkeep(R[s->slots[i]]);
        itemputs(R[I.a], itemfrom(o));
        break;
      }
      case INSNAPPV:
      case INSNTAPV: {
        // The calls made most: a closure given what it still takes, and a
        // list cell J x y given a and a closure of two, which is that
        // closure given x and y.
        item f = R[I.b];
        uint32_t n = I.m;
        item* A = R + I.c;
        objc* c = nullptr;
        bool cell = false;
        if (itemheap(f) && n <= 16) {
          objc* o = itemobjc(f);
          bool values = true;
          for (uint32_t i = 0; i < n; ++i) values = values && !itemlate(A[i]);
          if (values && o->kind == ITEMCLOS && spinrems(o) == int(n)) {
            c = o;
          } else if (values && o->kind == ITEMPAPS && o->n == 2 && n == 2 && o->h.g == jay && itemheap(A[1]) &&
                     itemobjc(A[1])->kind == ITEMCLOS && spinrems(itemobjc(A[1])) == 2) {
            c = itemobjc(A[1]);
            cell = true;
          }
        }
        if (c) {
          item tmp[16];
          if (cell) {
            tmp[0] = itemkeep(itemobjc(f)->v[0]);
            tmp[1] = itemkeep(itemobjc(f)->v[1]);
            n = 2;
          } else {
            for (uint32_t i = 0; i < n; ++i) tmp[i] = itemtake(A[i]);
          }
          itemkeep(itemfrom(c));
          if (I.op == INSNAPPV)
            pushret(I.a, ip);
          else
            shut();
          fresh(c->h.a->lamb, c->v, c->n, tmp, n);
          itemdrop(itemfrom(c));
          goto run;
        }
        v = itemkeep(R[I.b]);
        args.clear();
        for (uint32_t i = 0; i < I.m; ++i) args.push_back(itemtake(R[I.c + i]));
        if (I.op == INSNAPPV)
          pushret(I.a, ip);
        else
          shut();
        goto apply;
      }
      case INSNTEST:
        if (R[I.a] == kay)
          ip = B + I.j;
        else if (R[I.a] == aitch)
          ip = B + I.m;
        break;
      case INSNSTRI: {
        spinhead h = spinlook(R[I.a]);
        if (!h.lazy && h.rem >= int(I.b)) ip = B + I.j;
        break;
      }
      case INSNJUMP: ip = B + I.j; break;
      case INSNRETS:
        v = itemtake(R[I.a]);
        shut();
        goto retv;
      case INSNCELL: {
        item f = R[I.a];
        if (itemheap(f)) {
          objc* o = itemobjc(f);
          if (o->kind == ITEMPAPS && o->h.g == jay && o->n == 2) {
            itemputs(R[I.b], itemkeep(o->v[0]));
            itemputs(R[I.c], itemkeep(o->v[1]));
            break;
          }
        }
        ip = B + I.m;
        break;
      }
      case INSNEVAL:
        pushret(I.a, ip);
        x = itemtake(R[I.a]);
        goto eval;
      case INSNLCHK:
        if (pending(I.a) >= I.a) ip = B + I.j;
        break;
      case INSNLAZY: {
        for (uint16_t i = I.c; i-- > 0;) pushtarg(itemtake(R[I.b + i]));
        shut();
        v = itemname(I.g);
        goto retv;
      }
      default: MUST(false);
    }
  }

apply:
  // v applied to the items in args. While they are all values, the steps
  // that run no code are taken here at once: the reference machine's
  // frames would hold nothing that another step could see.
  for (;;) {
    size_t n = args.size();
    if (n == 0) goto retv;
    bool values = true;
    for (item a : args) values = values && !itemlate(a);
    if (!values) break;
    if (itemglob(v)) {
      glob* g = itemgrab(v);
      if (g->kind == GLOBLAZY) {
        char c = g->name[0];
        if (c == 'K' && n >= 2) {
          itemdrop(args[1]);
          v = args[0];
          args.erase(args.begin(), args.begin() + 2);
          continue;
        }
        if (c == 'I') {
          v = args[0];
          args.erase(args.begin());
          continue;
        }
        if (c == 'H') {
          itemdrop(args[0]);
          v = itemname(moldcomb('I'));
          args.erase(args.begin());
          continue;
        }
        if (c == 'V' && n >= 3) {
          v = args[2];
          args.erase(args.begin() + 2);
          continue;
        }
        if (c == 'T' && n >= 2) {
          v = args[1];
          args.erase(args.begin() + 1);
          continue;
        }
        break;
      }
      size_t a = size_t(g->arity);
      if (g->kind == GLOBUSER && n >= a) {
        for (size_t i = n; i-- > a;) pushtarg(args[i]);
        fresh(g->body, nullptr, 0, args.data(), a);
        args.clear();
        goto run;
      }
      if (g->kind == GLOBBUIL && n >= a) {
        item r = spinprim(g, args.data(), int(a), ~0u);
        for (size_t i = 0; i < a; ++i) itemdrop(args[i]);
        args.erase(args.begin(), args.begin() + long(a));
        v = r;
        continue;
      }
      break;
    }
    if (!itemheap(v)) break;
    objc* o = itemobjc(v);
    if (o->kind == ITEMCLOS) {
      size_t rem = size_t(spinlook(v).rem);
      if (n >= rem) {
        for (size_t i = n; i-- > rem;) pushtarg(args[i]);
        fresh(o->h.a->lamb, o->v, o->n, args.data(), rem);
        args.clear();
        itemdrop(v);
        v = 0;
        goto run;
      }
      item p = spinmore(v, args.data(), int(n), false);
      args.clear();
      itemdrop(v);
      v = p;
      continue;
    }
    if (o->kind != ITEMPAPS || o->lazy) break;
    glob* g = o->h.g;
    if (g->kind == GLOBLAZY) {
      char c = g->name[0];
      if ((c == 'J' || c == 'V') && o->n == 2) {
        // J x y a b ... is V x y b ..., and V x y b ... is b x y ...
        if (c == 'J') {
          itemdrop(args[0]);
          args.erase(args.begin());
          if (args.empty()) {
            item p = spinpaps(moldcomb('V'), {itemkeep(o->v[0]), itemkeep(o->v[1])});
            itemdrop(v);
            v = p;
            continue;
          }
        }
        item f = args[0];
        args[0] = itemkeep(o->v[1]);
        args.insert(args.begin(), itemkeep(o->v[0]));
        itemdrop(v);
        v = f;
        continue;
      }
      if (c == 'K' && o->n == 1) {
        item r = itemkeep(o->v[0]);
        itemdrop(args[0]);
        args.erase(args.begin());
        itemdrop(v);
        v = r;
        continue;
      }
      break;
    }
    size_t have = size_t(o->n), a = size_t(g->arity);
    if (g->kind == GLOBUSER && have + n >= a) {
      size_t k = a - have;
      for (size_t i = n; i-- > k;) pushtarg(args[i]);
      fresh(g->body, o->v, have, args.data(), k);
      args.clear();
      itemdrop(v);
      v = 0;
      goto run;
    }
    break;
  }
  for (size_t i = args.size(); i-- > 0;) pushtarg(args[i]);
  args.clear();
  goto retv;

retv:
  // v, a value in normal form, goes to the frame on top.
  for (;;) {
    if (!fuelburn()) goto spent;
    fram& t = ctl.back();
    switch (t.kind) {
      case FRAMRETS:
        fn = t.fn;
        fp = t.fp;
        pc = t.pc;
        F = stk.data() + fp;
        sp = fp + fn->nslots;
        {
          uint16_t dst = t.dst;
          ctl.pop_back();
          itemputs(F[dst], v);
        }
        v = 0;
        goto run;
      case FRAMTOPS: goto done;
      case FRAMSTOR: {
        glob* g = itemgrab(t.x);
        g->value = itemkeep(v);
        g->state = CONSDONE;
        ctl.pop_back();
        continue;
      }
      case FRAMTLET: {
        hand c(t.t);
        nodedrop(t.t);
        char letr = t.letr;
        ctl.pop_back();
        x = spinterm(selfsubs(c, backterm(v), letr));
        itemdrop(v);
        v = 0;
        goto eval;
      }
      case FRAMFPAP: {
        objc* o = itemobjc(t.x);
        itemputs(o->v[t.idx], v);
        v = 0;
        for (uint32_t j = t.idx + 1; j < o->n; ++j)
          if (itemlate(o->v[j])) {
            t.idx = j;
            x = itemkeep(o->v[j]);
            goto eval;
          }
        o->lazy = 0;
        v = t.x;
        ctl.pop_back();
        continue;
      }
      case FRAMARGS: {
        item f = t.x;
        ctl.pop_back();
        if (spinlook(f).rem == 1) {
          args.assign(1, v);
          v = f;
          goto contract;
        }
        item p = spinmore(f, &v, 1, false);
        itemdrop(f);
        v = p;
        continue;
      }
      default: break;
    }
    MUST(t.kind == FRAMTARG);
    // The reference machine's application frame: v applied to pending
    // arguments.
    if (itemheap(v) && itemobjc(v)->kind == ITEMNODE) {
      hand h(itemback(v));
      if (h.p() && !selfshot(h) && selfform(h) != 'u') {
        // A normal form a builtin made: its arguments join the pending ones.
        itemdrop(v);
        while (h.p()) {
          pushtarg(backitem(h.r()));
          h = h.q();
        }
        v = backitem(h);
        continue;
      }
    }
    spinhead hd = spinlook(v);
    if (hd.lazy) {
      if (int(pending(uint32_t(hd.rem))) >= hd.rem) {
        args.clear();
        for (int i = 0; i < hd.rem; ++i) args.push_back(poptarg());
        goto contract;
      }
      // Too few to complete it: this argument is evaluated now.
      item a = poptarg();
      item p = spinmore(v, &a, 1, itemlate(a));
      itemdrop(v);
      if (!itemlate(a)) {
        v = p;
        continue;
      }
      fram f = spinfram(FRAMFPAP, p);
      f.idx = uint32_t(itemobjc(p)->n - 1);
      ctl.push_back(f);
      x = itemkeep(a);
      v = 0;
      goto eval;
    }
    args.clear();
    while (int(args.size()) < hd.rem && ctl.back().kind == FRAMTARG && !itemlate(ctl.back().x))
      args.push_back(poptarg());
    if (int(args.size()) == hd.rem) goto contract;
    {
      item p = spinmore(v, args.data(), int(args.size()), false);
      itemdrop(v);
      args.clear();
      if (ctl.back().kind == FRAMTARG) {
        // A strict head evaluates its next argument first.
        x = poptarg();
        ctl.push_back(spinfram(FRAMARGS, p));
        v = 0;
        goto eval;
      }
      v = p;
      continue;
    }
  }

contract:
  // v with exactly the arguments it still takes, in args (owned).
  {
    if (itemheap(v) && itemobjc(v)->kind == ITEMCLOS) {
      objc* o = itemobjc(v);
      fresh(o->h.a->lamb, o->v, o->n, args.data(), args.size());
      args.clear();
      itemdrop(v);
      v = 0;
      goto run;
    }
    glob* g = nullptr;
    std::vector<item> all;
    if (itemglob(v)) {
      g = itemgrab(v);
    } else if (itemheap(v) && itemobjc(v)->kind == ITEMPAPS) {
      objc* o = itemobjc(v);
      g = o->h.g;
      for (int i = 0; i < o->n; ++i) all.push_back(itemkeep(o->v[i]));
    }
    if (g) {
      all.insert(all.end(), args.begin(), args.end());
      args.clear();
      itemdrop(v);
      v = 0;
      switch (g->kind) {
        case GLOBBUIL:
          v = spinprim(g, all.data(), int(all.size()), ~0u);
          for (item a : all) itemdrop(a);
          goto retv;
        case GLOBUSER: fresh(g->body, nullptr, 0, all.data(), all.size()); goto run;
        case GLOBLAZY: {
          // A loop of lazy combinators alone opens no activation.
          bothpoll();
          const expr* t = g->tmpl;
          const expr* h = t->kind == EXPRAPPS ? t->head : t;
          if (t->kind == EXPRAPPS)
            for (size_t i = t->args.size(); i-- > 0;) pushtarg(spininst(t->args[i], all.data()));
          x = spininst(h, all.data());
          for (item a : all) itemdrop(a);
          goto eval;
        }
        default: MUST(false);
      }
    }
    // An atom: a number, string, post or real applied to its argument, or a
    // lambda that a builtin handed back.
    item a = args[0];
    args.clear();
    hand h = backterm(v);
    if (h.p() && !selfshot(h)) {
      MUST(selfform(h) == 'u');
      hand t = selfsubs(h.r(), backterm(a), h.q().r().t());
      itemdrop(a);
      itemdrop(v);
      v = 0;
      x = spinterm(t);
      goto eval;
    }
    item out = 0;
    std::string nude = h.nodetext();
    char first = nude.empty() ? 0 : nude[0];
    if (first >= '0' && first <= '9') {
      if (nude == "0") {
        out = spinpaps(moldcomb('K'), {a});
        a = 0;
      } else {
        out = spinpaps(moldcomb('V'), {spinbool(dgtsfrst(nude)), backitem(hand(dgtsrest(nude)))});
      }
    } else if (shotsane(h)) {
      if (spinshot(a)) {
        out = itemnode(h(backterm(a)));
      } else if (shotleaf(h)) {
        pushtarg(kay);
        pushtarg(itemkeep(moldxjay()));
        out = a;
        a = 0;
      } else if (backterm(a).t() == 'G') {
        out = spinpaps(moldcomb('V'), {backitem(shotleft(h)), backitem(shotrght(h))});
      } else {
#ifdef VELK_FUZZ
        // The list form costs a step a byte of the fuzzing budget (host/fuel.h).
        if (!fuelcost(shotbulk(h, LIMSFUZZ))) {
          itemdrop(a);
          goto spent;
        }
#endif
        pushtarg(backitem(shotlist(h)));
        pushtarg(itemkeep(moldxjay()));
        out = a;
        a = 0;
      }
    } else if (crclsane(h)) {
      if (crclnone(h))
        out = spinzeta();
      else if (crcllone(h))
        out = backitem(crclbits(h));
      else
        out = spinpaps(moldcomb('V'), {backitem(crclhead(h)), backitem(crcltail(h))});
    } else if (truesane(h)) {
      pushtarg(a);
      a = 0;
      out = backitem(truebool(h));
    } else {
      out = spinzeta();
    }
    itemdrop(a);
    itemdrop(v);
    v = out;
    goto retv;
  }

eval:
  // x, perhaps unevaluated, is evaluated with the frames as they stand.
  for (;;) {
    if (!fuelburn()) goto spent;
    if (!itemlate(x)) {
      v = x;
      x = 0;
      goto retv;
    }
    objc* o = itemobjc(x);
    if (o->kind == ITEMTHNK) {
      fresh(moldthnk(o->h.a), o->v, o->n, nullptr, 0);
      itemdrop(x);
      x = 0;
      goto run;
    }
    if (o->kind == ITEMTAPP) {
      pushtarg(itemkeep(o->v[1]));
      item f = itemkeep(o->v[0]);
      itemdrop(x);
      x = f;
      continue;
    }
    // A closed term, reduced as the reference machine reduces it.
    hand t(o->back);
    itemdrop(x);
    x = 0;
    if (t.u()) {
      glob* g = nudesane(t.nodetext()) ? moldfind(t.nodetext()) : nullptr;
      if (g && g->arity == 0) {
        if (g->kind == GLOBBUIL) {
          v = spinprim(g, static_cast<item*>(nullptr), 0, 0);
          goto retv;
        }
        if (g->state == CONSDONE) {
          v = itemkeep(g->value);
          goto retv;
        }
        if (g->state == CONSBUSY) {
          cycle = g;
          goto done;
        }
        if (g->state == CONSNONE) {
          g->state = CONSBUSY;
          ctl.push_back(spinfram(FRAMSTOR, itemname(g)));
        }
        fresh(g->body, nullptr, 0, nullptr, 0);
        goto run;
      }
      v = backitem(t);
      goto retv;
    }
    if (selfdone(t)) {
      v = backitem(t);
      goto retv;
    }
    if (selfform(t) == 'i') {
      hand val = t.q().r(), c = t.r();
      char letr = t.q().q().r().t();
      if (selfdone(val)) {
        x = spinterm(selfsubs(c, val, letr));
        continue;
      }
      fram f = spinfram(FRAMTLET);
      f.letr = letr;
      f.t = c.n;
      nodekeep(c.n);
      ctl.push_back(f);
      x = spinterm(val);
      continue;
    }
    hand a = t.r();
    pushtarg(selfdone(a) ? backitem(a) : spinterm(a));
    x = spinterm(t.q());
  }

done: {
  hand out = cycle ? hand(std::string(")") + cycle->name) : backterm(v);
  itemdrop(v);
  for (item a : args) itemdrop(a);
  spinwipe(stk, ctl);
  return out;
}

spent:
  // The fuzzing build's budget ran out (engine/fuel.h): what the run holds
  // is released, and it answers "Z".
  itemdrop(v);
  itemdrop(x);
  for (item a : args) itemdrop(a);
  spinwipe(stk, ctl);
  return hand("Z");
}

void spinsign(const hand& handler, int32_t g) {
  hand e = handler(ntrlmake(uint64_t(g)));
  if (code* c = moldmain(e))
    spinnorm(c);
  else
    evalnorm(e);
}
