#include "bytes/tree.h"

#include <vector>

#include "host/must.h"

namespace {

bool treered(const trnd* p) { return p && trndcolr(p) == 1; }

// The side of p under its parent f.
int treeside(const trnd* f, const trnd* p) { return f->kids[1] == p ? 1 : 0; }

// Puts c where the link from f (the root when f is null) to p was.
void treerepl(trnd** peak, trnd* f, trnd* p, trnd* c) {
  if (!f)
    *peak = c;
  else
    f->kids[treeside(f, p)] = c;
}

}  // namespace

void treeputs(trnd** peak, trnd* x) {
  trnd* p = *peak;
  if (!p) return treefixi(peak, x, nullptr, 0);
  for (;;) {
    int d = trndless(x, p) ? 0 : 1;
    if (!p->kids[d]) return treefixi(peak, x, p, d);
    p = p->kids[d];
  }
}

void treedrop(trnd** peak, trnd* p) {
  MUST(treesane(peak));
  MUST(treedeep(peak));
  if (p->kids[0] && p->kids[1]) treeswap(peak, p, treenext(p));
  trnd* c = p->kids[0] ? p->kids[0] : p->kids[1];
  trnd* f = p->parent;
  if (c) {
    c->parent = f;
    treerepl(peak, f, p, c);
    trndputc(c, 0);
  } else if (!f) {
    *peak = nullptr;
  } else if (treered(p)) {
    f->kids[treeside(f, p)] = nullptr;
  } else {
    treefixd(peak, p);
  }
  trnddele(p);
}

trnd* treelook(trnd** peak, const std::string& key) { return treefind(*peak, key); }

trnd* treeseek(trnd** peak, const std::string& key) { return treelast(*peak, key); }

namespace {

// Down from p, by key only; an equal key is looked for again on side d, and
// the last one met is the answer: the first in order for d = 0, the last for 1.
trnd* treekeyd(trnd* p, const std::string& key, int d) {
  trnd* found = nullptr;
  while (p) {
    if (key < p->key) {
      p = p->kids[0];
    } else if (p->key < key) {
      p = p->kids[1];
    } else {
      found = p;
      p = p->kids[d];
    }
  }
  return found;
}

// The node furthest down side d from p, p included.
trnd* treeends(trnd* p, int d) {
  while (p && p->kids[d]) p = p->kids[d];
  return p;
}

// The neighbour of p on side d: the next node for d = 1, the previous for 0.
trnd* treestep(trnd* p, int d) {
  if (p->kids[d]) return treeends(p->kids[d], 1 - d);
  trnd* f = p->parent;
  while (f && f->kids[d] == p) {
    p = f;
    f = p->parent;
  }
  return f;
}

}  // namespace

trnd* treefind(trnd* p, const std::string& key) { return treekeyd(p, key, 0); }

trnd* treelast(trnd* p, const std::string& key) { return treekeyd(p, key, 1); }

trnd* treelowe(trnd* p) { return treeends(p, 0); }

trnd* treelows(trnd** peak) { return treelowe(*peak); }

trnd* treehigh(trnd* p) { return treeends(p, 1); }

trnd* treehigs(trnd** peak) { return treehigh(*peak); }

trnd* treenext(trnd* p) { return treestep(p, 1); }

trnd* treeprev(trnd* p) { return treestep(p, 0); }

trnd** treekids(trnd* u) {
  MUST(u);
  return u->kids;
}

trnd* treeturn(trnd** peak, trnd* p, int d) {
  trnd* s = p->kids[1 - d];
  MUSTSAY(s != nullptr, "S");
  p->kids[1 - d] = s->kids[d];
  if (s->kids[d]) s->kids[d]->parent = p;
  trnd* f = p->parent;
  s->kids[d] = p;
  p->parent = s;
  s->parent = f;
  treerepl(peak, f, p, s);
  return s;
}

void treefixi(trnd** peak, trnd* x, trnd* q, int d) {
  x->parent = q;
  x->kids[0] = x->kids[1] = nullptr;
  trndputc(x, 1);
  if (!q) {
    *peak = x;
    return;
  }
  q->kids[d] = x;
  while (treered(q)) {
    trnd* g = q->parent;
    if (!g) {
      trndputc(q, 0);
      return;
    }
    int dir = treeside(g, q);
    trnd* u = g->kids[1 - dir];
    if (treered(u)) {
      trndputc(q, 0);
      trndputc(u, 0);
      trndputc(g, 1);
      x = g;
      q = g->parent;
      if (!q) return;
      continue;
    }
    if (x == q->kids[1 - dir]) {
      treeturn(peak, q, dir);
      q = g->kids[dir];
    }
    treeturn(peak, g, 1 - dir);
    trndputc(q, 0);
    trndputc(g, 1);
    return;
  }
}

// The removal repair, a state machine over its three endings: the sibling
// s turns red and the parent black (ending 3), the near nephew rises first
// (ending 4, which goes on with 5), or the far nephew is red and the parent
// turns toward n (ending 5).
void treefixd(trnd** peak, trnd* n) {
  trnd* f = n->parent;
  MUST(f != nullptr);
  int dir = treeside(f, n);
  f->kids[dir] = nullptr;
  trnd *s, *near, *far;
  int ending = 0;
  while (!ending) {
    s = f->kids[1 - dir];
    MUST(s != nullptr);
    near = s->kids[dir];
    far = s->kids[1 - dir];
    if (treered(s)) {
      treeturn(peak, f, dir);
      trndputc(f, 1);
      trndputc(s, 0);
      s = near;
      MUST(s != nullptr);
      far = s->kids[1 - dir];
      near = s->kids[dir];
      ending = treered(far) ? 5 : treered(near) ? 4 : 3;
    } else if (treered(far)) {
      ending = 5;
    } else if (treered(near)) {
      ending = 4;
    } else if (treered(f)) {
      ending = 3;
    } else {
      trndputc(s, 1);
      n = f;
      f = n->parent;
      if (!f) return;
      dir = treeside(f, n);
    }
  }
  if (ending == 3) {
    trndputc(s, 1);
    trndputc(f, 0);
    return;
  }
  if (ending == 4) {
    treeturn(peak, s, 1 - dir);
    trndputc(s, 1);
    trndputc(near, 0);
    far = s;
    s = near;
  }
  treeturn(peak, f, dir);
  trndputc(s, trndcolr(f));
  trndputc(f, 0);
  trndputc(far, 0);
}

void treeswap(trnd** peak, trnd* q, trnd* r) {
  MUSTSAY(q && r, "q&&r");
  *peak = treeswpp(q, r, *peak);
  trnd* near[6] = {q->parent, q->kids[0], q->kids[1], r->parent, r->kids[0], r->kids[1]};
  for (int i = 0; i < 6; ++i) {
    trnd* o = near[i];
    bool seen = false;
    for (int j = 0; j < i; ++j) seen = seen || near[j] == o;
    if (!o || o == q || o == r || seen) continue;
    o->parent = treeswpp(q, r, o->parent);
    o->kids[0] = treeswpp(q, r, o->kids[0]);
    o->kids[1] = treeswpp(q, r, o->kids[1]);
  }
  std::swap(q->parent, r->parent);
  std::swap(q->kids, r->kids);
  int64_t c = trndcolr(q);
  trndputc(q, trndcolr(r));
  trndputc(r, c);
  for (trnd* o : {q, r}) {
    trnd* other = o == q ? r : q;
    if (o->parent == o) o->parent = other;
    for (trnd*& k : o->kids)
      if (k == o) k = other;
  }
}

trnd* treeswpp(trnd* q, trnd* r, trnd* x) { return x == q ? r : x == r ? q : x; }

bool treeshap(trnd* p) {
  std::vector<trnd*> work{p};
  while (!work.empty()) {
    trnd* t = work.back();
    work.pop_back();
    if (!t) continue;
    for (trnd* k : t->kids) {
      if (k && k->parent != t) return false;
      if (treered(t) && treered(k)) return false;
    }
    work.push_back(t->kids[1]);
    work.push_back(t->kids[0]);
  }
  return true;
}

bool treesane(trnd** peak) { return treeshap(*peak); }

// Bottom up from an explicit list: each frame waits for its left and then
// its right child's height, which the frame above it finds in "done".
uint64_t treeblak(trnd* p) {
  struct frame {
    trnd* p;
    int stage;   // 0 not begun, 1 waiting for the left height, 2 for the right
    uint64_t a;  // the left height
  };
  std::vector<frame> work{{p, 0, 0}};
  uint64_t done = 0;
  while (!work.empty()) {
    frame& w = work.back();
    trnd* t = w.p;
    if (w.stage == 0) {
      if (!t) {
        done = 1;
        work.pop_back();
        continue;
      }
      bool broken = false;
      for (trnd* k : t->kids)
        broken = broken || (k && k->parent != t) || (treered(t) && treered(k));
      if (broken) {
        done = 0;
        work.pop_back();
        continue;
      }
      w.stage = 1;
      work.push_back({t->kids[0], 0, 0});
    } else if (w.stage == 1) {
      if (!done) {
        work.pop_back();
        continue;
      }
      w.a = done;
      w.stage = 2;
      work.push_back({t->kids[1], 0, 0});
    } else {
      uint64_t a = w.a, b = done;
      work.pop_back();
      trnd *l = t->kids[0], *r = t->kids[1];
      bool fits = b && a == b && !(l && trndless(t, l)) && !(r && trndless(r, t));
      done = !fits ? 0 : treered(t) ? a : a + 1;
    }
  }
  return done;
}

uint64_t treedeep(trnd** peak) { return treeblak(*peak); }

std::string treeshow(trnd* p) {
  std::string out;
  struct piece {
    const trnd* t;
    char close;  // written as it stands when not 0
  };
  std::vector<piece> todo{{p, 0}};
  while (!todo.empty()) {
    piece w = todo.back();
    todo.pop_back();
    if (w.close) {
      out += w.close;
    } else if (!w.t) {
      out += '0';
    } else {
      bool red = treered(w.t);
      out += red ? '{' : '[';
      todo.push_back({nullptr, red ? '}' : ']'});
      todo.push_back({w.t->kids[1], 0});
      todo.push_back({w.t->kids[0], 0});
    }
  }
  return out;
}

std::string treetext(trnd** peak) { return treeshow(*peak); }
