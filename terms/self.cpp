#include "terms/self.h"

#include <cstring>
#include <vector>

#include "host/must.h"
#include "terms/adgt.h"
#include "bytes/alow.h"
#include "terms/both.h"
#include "terms/care.h"
#include "bytes/chex.h"
#include "bytes/cstr.h"
#include "terms/list.h"
#include "terms/name.h"
#include "terms/nude.h"

hand selfpair(hand l, hand r) { return hand(nodepair(l.n, r.n)); }

hand selfstrg(std::string text) { return hand(nodestrg(std::move(text))); }

hand selfcstr(const char* text) { return hand(nodecstr(text)); }

hand selfunar(hand g, hand a) { return handcalb(g, a); }

hand selfbina(hand g, hand a, hand b) { return g(a, b); }

hand selftern(hand g, hand a, hand b, hand c) { return g(a, b, c); }

hand selfquat(hand g, hand a, hand b, hand c, hand d) { return g(a, b, c, d); }

// ---------------------------------------------------------------------------
// Analysis

namespace {

constexpr uint64_t SELFSHOTLEAF = 0xC0;  // header top byte of an analysed "[" leaf
constexpr uint64_t SELFSHOTPAIR = 0x40;  // header top byte of an application of two strings

// Bits 56-62: non-zero exactly for an analysed node, 0x40 for a string.
uint64_t selfbits(const node* u) { return (u->head >> 56) & 0x7F; }
bool selfseen(const node* u) { return selfbits(u) != 0; }
bool selfmark(const node* u) { return selfbits(u) == 0x40; }

void selfputs(node* u, uint64_t top) { u->head = (u->head & ~(uint64_t(0xFF) << 56)) | (top << 56); }

const char* selfbody(const node* u) { return nodebody(u); }

bool selfleaf(const node* u, char first) { return nodegetu(u) && selfbody(u)[0] == first; }

// A leaf whose whole text is the given one.
bool selfexact(const node* u, const char* text) { return nodegetu(u) && std::strcmp(selfbody(u), text) == 0; }

// The analysed arity of a node, strings counting 1.
int64_t selfaritof(const node* u) { return selfmark(u) ? 1 : nodearit(u); }

// Leading lambdas of a definition body, counted with the arity step.
int64_t selfbind(hand body) {
  int64_t a = 0;
  const node* b = body.n;
  while (!nodegetu(b) && !nodegetu(nodeleft(b)) && selfexact(nodeleft(nodeleft(b)), "\\")) {
    a = aritincr(a);
    b = noderght(b);
  }
  return a;
}

void selfscanleaf(node* u) {
  const char* text = selfbody(u);
  char t = text[0];
  if (t == ')' || t == ']') {
    nodesetr(u, 1);
    return;
  }
  if (t == '[') {
    selfputs(u, SELFSHOTLEAF);
    return;
  }
  std::string name(text);
  if (!nudesane(name)) {
    nodesetr(u, 1);
    return;
  }
  const oathmap& oath = bothdefs();
  auto it = oath.find(name);
  if (it != oath.end()) {
    nodesetr(u, selfbind(it->second));
    nodesetf(u, false);
    return;
  }
  MUST(text[1] == 0, "p.s()[1]==0");
  MUST(t >= 'a', "p.t()>='a'");
  MUST(t <= 'z', "p.t()<='z'");
  nodesetr(u, 11);
  nodesetw(u, uint64_t(1) << (t - 'a'));
}

// An application whose two children are analysed already.
void selfscanpair(node* u) {
  const node* l = nodeleft(u);
  const node* r = noderght(u);
  bool lshot = selfmark(l);
  if (lshot && selfmark(r)) {
    selfputs(u, SELFSHOTPAIR);
    uint64_t a = nodewide(l), b = nodewide(r);
    if (a >= 2 && b >= 2 && a + b < (uint64_t(1) << 26)) nodesetw(u, a + b);
    return;
  }
  nodesetr(u, lshot ? 0 : aritdecr(selfaritof(l)));
  int64_t ra = selfaritof(r);
  if (!nodegetu(l) && selfleaf(nodeleft(l), '\\')) {
    nodesetw(u, nodevars(r) & ~nodevars(l));
    return;
  }
  nodesetf(u, nodeflag(l) || nodeflag(r) || ra < 1);
  if (!nodegetu(l) && selfleaf(nodeleft(l), '{')) {
    nodesetw(u, nodevars(r));
  } else if (!nodegetu(l) && !nodegetu(nodeleft(l)) && selfleaf(nodeleft(nodeleft(l)), '{')) {
    const node* v = noderght(nodeleft(l));
    nodesetw(u, nodevars(l) | (nodevars(r) & ~nodevars(v)));
  } else {
    nodesetw(u, nodevars(l) | nodevars(r));
  }
}

}  // namespace

// Children before parents, the function part's term before the argument's,
// with an explicit stack: a long list is a deep chain. The root's handle
// keeps every node on the stack alive.
void selfscan(hand p) {
  node* root = p.n;
  if (selfseen(root)) return;
  if (nodegetu(root)) {
    selfscanleaf(root);
    return;
  }
  if (selfseen(nodeleft(root)) && selfseen(noderght(root))) {
    selfscanpair(root);
    return;
  }
  // The analysis never calls itself, so one stack serves every call.
  static std::vector<node*> todo;
  todo.assign(1, root);
  while (!todo.empty()) {
    node* u = todo.back();
    if (selfseen(u)) {
      todo.pop_back();
    } else if (nodegetu(u)) {
      selfscanleaf(u);
      todo.pop_back();
    } else {
      node* l = nodeleft(u);
      node* r = noderght(u);
      bool ls = selfseen(l), rs = selfseen(r);
      if (ls && rs) {
        selfscanpair(u);
        todo.pop_back();
        continue;
      }
      if (!rs) todo.push_back(r);
      if (!ls) todo.push_back(l);
    }
  }
}

int64_t selfarit(hand p) {
  selfscan(p);
  return selfaritof(p.n);
}

bool selfwork(hand p) {
  selfscan(p);
  return nodeflag(p.n);
}

bool selfdone(hand p) {
  if (selfwork(p)) return false;
  if (selfmark(p.n)) return true;
  return selfaritof(p.n) > 0;
}

uint64_t selffree(hand p) {
  selfscan(p);
  return selfmark(p.n) ? 0 : nodevars(p.n);
}

bool selfhasv(hand p, char k) { return ((selffree(p) >> (uint64_t(k - 'a') & 63)) & 1) != 0; }

bool selfshot(hand p) {
  selfscan(p);
  return selfmark(p.n);
}

bool selfatom(hand p) { return p.u() || selfshot(p); }

char selfform(hand p) {
  const node* u = p.n;
  if (nodegetu(u)) return 'o';
  const node* l = nodeleft(u);
  if (nodegetu(l)) return 'o';
  const node* h = nodeleft(l);
  if (selfexact(h, "\\")) return 'u';
  if (nodegetu(h)) return 'o';
  if (selfexact(nodeleft(h), "{")) return 'i';
  return 'o';
}

hand selfhead(hand p) {
  while (!selfatom(p)) p = p.q();
  return p;
}

bool selfsimp(hand p) {
  char c = selfhead(p).t();
  return c != 0 && std::strchr("ABCDEFHIJKLNQRTUVXZ&|", c) != nullptr;
}

char selfkind(hand p) {
  char t = p.t();
  if (t == ' ') return 'e';
  if (t == '(') return 'a';
  if (selfshot(p)) return 'u';
  if (p.u()) {
    if (t == 'K') return 'i';
    if (!adgtsane(t)) return 'w';
    if (t != '0') return 'i';
    if (p.s()[1] == '0') return 'o';
    return 'i';
  }
  hand l = p.q(), b = p.r();
  if (l.u()) return 'w';
  if (l.q().t() != 'J') return 'w';
  char a = l.r().t();
  if (a == 'H') return 'i';
  if (a != 'K') return 'w';
  if (b.u()) {
    char c = b.t();
    if (c == 'K') return 'i';
    if (!adgtsane(c)) return 'w';
    if (c == '0') return 'o';
    return 'i';
  }
  hand l2 = b.q();
  if (l2.u()) return 'w';
  if (l2.q().t() != 'J') return 'w';
  char a2 = l2.r().t();
  if (a2 == 'H') return 'i';
  if (a2 == 'K') return 'o';
  return 'w';
}

int64_t selfrefc(hand p) { return int64_t(p.n->head & NODECOUNT); }

bool selfgetu(hand p) { return p.u(); }

bool selfgetp(hand p) { return p.p(); }

// ---------------------------------------------------------------------------
// Substitution and structural operations. Each walks with explicit stacks:
// a frame is one subterm at one stage, finished results wait on a stack of
// their own until their parent takes them.

namespace {

struct selfstep {
  hand p;
  int stage;
};

// Rebuilds a term children first: leaf(x) gives a leaf's result; stop(x, out)
// may settle an application's result without looking inside; otherwise
// join(x, l, r) makes it from the results of its function part and argument,
// which are made argument first when argfirst, else function part first.
template <typename leaffn, typename stopfn, typename joinfn>
hand selfwalk(const hand& p, bool argfirst, leaffn leaf, stopfn stop, joinfn join) {
  std::vector<selfstep> todo{{p, 0}};
  std::vector<hand> done;
  while (!todo.empty()) {
    size_t i = todo.size() - 1;
    hand x = todo[i].p;
    int stage = todo[i].stage;
    if (stage == 0) {
      hand out = x;
      if (x.u()) {
        done.push_back(leaf(x));
        todo.pop_back();
      } else if (stop(x, out)) {
        done.push_back(out);
        todo.pop_back();
      } else {
        todo[i].stage = 1;
        todo.push_back({argfirst ? x.r() : x.q(), 0});
      }
    } else if (stage == 1) {
      todo[i].stage = 2;
      todo.push_back({argfirst ? x.q() : x.r(), 0});
    } else {
      hand second = done.back();
      done.pop_back();
      hand first = done.back();
      done.pop_back();
      done.push_back(argfirst ? join(x, second, first) : join(x, first, second));
      todo.pop_back();
    }
  }
  return done.back();
}

bool selfnever(const hand&, hand&) { return false; }

hand selfjoin(const hand&, const hand& l, const hand& r) { return selfpair(l, r); }

}  // namespace

hand selfsubs(hand p, hand a, char k) {
  MUST(k >= 'a' && k <= 'z', "k>='a'&&k<='z'");
  if (!selfhasv(p, k)) return p;
  // Every contraction substitutes, and substitution never calls itself, so
  // one pair of stacks serves every call.
  static std::vector<selfstep> todo;
  static std::vector<hand> done;
  todo.assign(1, selfstep{p, 0});
  done.clear();
  while (!todo.empty()) {
    size_t i = todo.size() - 1;
    hand x = todo[i].p;
    switch (todo[i].stage) {
      case 0:
        if (!selfhasv(x, k)) {
          done.push_back(x);
          todo.pop_back();
        } else if (x.u()) {
          done.push_back(a);  // the letter k itself
          todo.pop_back();
        } else {
          char form = selfform(x);
          if (form == 'u') {
            todo[i].stage = 10;
            todo.push_back({x.r(), 0});
          } else if (form == 'i') {
            todo[i].stage = 20;
            todo.push_back({x.q().r(), 0});
          } else {
            todo[i].stage = 30;
            todo.push_back({x.r(), 0});
          }
        }
        break;
      case 10: {  // lambda: the head (B v) stays the same node
        hand b = done.back();
        done.pop_back();
        done.push_back(selfpair(x.q(), b));
        todo.pop_back();
        break;
      }
      case 20: {  // let: the bound expression is done
        hand lv = x.q().q();
        if (lv.r().t() == k) {
          hand e = done.back();
          done.pop_back();
          done.push_back(selfpair(selfpair(lv, e), x.r()));
          todo.pop_back();
        } else {
          todo[i].stage = 21;
          todo.push_back({x.r(), 0});
        }
        break;
      }
      case 21: {
        hand b = done.back();
        done.pop_back();
        hand e = done.back();
        done.pop_back();
        done.push_back(selfpair(selfpair(x.q().q(), e), b));
        todo.pop_back();
        break;
      }
      case 30:  // application: the argument is done, now the function part
        todo[i].stage = 31;
        todo.push_back({x.q(), 0});
        break;
      default: {
        hand l = done.back();
        done.pop_back();
        hand r = done.back();
        done.pop_back();
        done.push_back(selfpair(l, r));
        todo.pop_back();
        break;
      }
    }
  }
  hand out = done.back();
  done.clear();
  return out;
}

bool selfsame(hand p, hand q) {
  std::vector<std::pair<node*, node*>> todo{{p.n, q.n}};
  while (!todo.empty()) {
    node* x = todo.back().first;
    node* y = todo.back().second;
    todo.pop_back();
    if (x == y) continue;
    bool xu = nodegetu(x), yu = nodegetu(y);
    if (xu != yu) return false;
    if (xu) {
      if (hand(x).nodetext() != hand(y).nodetext()) return false;
      continue;
    }
    todo.push_back({noderght(x), noderght(y)});
    todo.push_back({nodeleft(x), nodeleft(y)});
  }
  return true;
}

hand selfrept(hand p, hand r, hand s) {
  return selfwalk(
      p, true, [&](const hand& x) { return selfsame(x, s) ? r : x; },
      [&](const hand& x, hand& out) {
        if (!selfsame(x, s)) return false;
        out = r;
        return true;
      },
      selfjoin);
}

// Reduction by substitution. Stages of a frame on x:
//   0   classify x
//   10  (g x'): argument done                 -> (g x')
//   20  ((g x) y') lambda head: argument done -> ((g x) y')
//   30  ((g x) y): y' done, now x
//   31  x' and y' done                        -> ((g x') y')
//   40  let (((h v) e) b): e' done            -> b[e'/v]
//   50  applied lambda (((h v) b) a): b' done, now a
//   51  b' and a' done                        -> b'[a'/v]
//   60  other (l r): r' done, now l
//   61  l' and r' done                        -> (l' r')
hand selfbeta(hand p) {
  std::vector<selfstep> todo{{p, 0}};
  std::vector<hand> done;
  auto take = [&done]() {
    hand h = done.back();
    done.pop_back();
    return h;
  };
  while (!todo.empty()) {
    size_t i = todo.size() - 1;
    hand x = todo[i].p;
    int stage = todo[i].stage;
    if (stage == 0) {
      if (selfatom(x)) {
        done.push_back(x);
        todo.pop_back();
        continue;
      }
      hand g1 = x.q();
      if (selfatom(g1)) {
        todo[i].stage = 10;
        todo.push_back({x.r(), 0});
        continue;
      }
      hand g2 = g1.q();
      if (selfatom(g2)) {
        todo[i].stage = g2.t() == '\\' ? 20 : 30;
        todo.push_back({x.r(), 0});
        continue;
      }
      char h = g2.q().t();
      if (h == '{') {
        todo[i].stage = 40;
        todo.push_back({g1.r(), 0});
      } else if (h == '\\') {
        todo[i].stage = 50;
        todo.push_back({g1.r(), 0});
      } else {
        todo[i].stage = 60;
        todo.push_back({x.r(), 0});
      }
      continue;
    }
    switch (stage) {
      case 10:
        done.push_back(selfpair(x.q(), take()));
        todo.pop_back();
        break;
      case 20:
        done.push_back(selfpair(x.q(), take()));
        todo.pop_back();
        break;
      case 30:
        todo[i].stage = 31;
        todo.push_back({x.q().r(), 0});
        break;
      case 31: {
        hand xb = take();
        hand yb = take();
        done.push_back(selfpair(selfpair(x.q().q(), xb), yb));
        todo.pop_back();
        break;
      }
      case 40: {
        hand e = take();
        done.push_back(selfsubs(x.r(), e, x.q().q().r().t()));
        todo.pop_back();
        break;
      }
      case 50:
        todo[i].stage = 51;
        todo.push_back({x.r(), 0});
        break;
      case 51: {
        hand ab = take();
        hand bb = take();
        done.push_back(selfsubs(bb, ab, x.q().q().r().t()));
        todo.pop_back();
        break;
      }
      case 60:
        todo[i].stage = 61;
        todo.push_back({x.q(), 0});
        break;
      default: {
        hand l = take();
        hand r = take();
        done.push_back(selfpair(l, r));
        todo.pop_back();
        break;
      }
    }
  }
  return done.back();
}

// ---------------------------------------------------------------------------
// Printers. An application (l r) joins the texts L and R of its parts by what
// they begin and end with, so printing runs in two passes over the term:
// the first walks it children first and notes, for every subterm in the
// order of a left-to-right walk, the few bytes of its text that the joins
// look at and the join it takes; the second walks it again in that order and
// writes the text out. Both passes use explicit stacks, and the text is
// written once, so a deep or long term costs time linear in its text.

namespace {

enum selfprnt { SELFTEXT, SELFSHOW, SELFHEXA };

// What the joins need of a printed text, and the join that made it.
struct selfedge {
  char first;
  char last;
  bool lone;   // exactly one byte
  bool empt;   // exactly "()"
  char join;   // 0 leaf, 1 juxtaposed, 2 wrapped, 3 list extended
};

std::string selfleaftext(const hand& p) {
  char t = p.t();
  if (t == '(' || t == ' ' || t == 0 || t == ')' || t == ']') return "()";
  return linenuls(p.nodetext());
}

// The display of a "[" leaf: printable bytes as they are, others by their
// character names, nothing at all beyond 999 bytes.
std::string selfshowshot(const hand& p) {
  uint64_t wide = nodewide(p.n);
  // A cached 1 marks a text too long to cache, far beyond 999 bytes.
  if (wide < 2 || wide > 999) return "()";
  std::string text = linenuls(p.nodetext());
  std::string out;
  const cardmap& card = caremapc();
  for (char c : text) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b <= 0x7E) {
      out += c;
    } else {
      auto it = card.find(std::string(1, c));
      if (it != card.end()) out += it->second;
    }
    if (out.size() > 999) return "()";
  }
  return out;
}

std::string selfleafshow(const hand& p) {
  char t = p.t();
  unsigned char b = static_cast<unsigned char>(t);
  if (t == '(' || t == ' ' || t == 0 || t == ')' || t == ']') return "()";
  if (b < 0x20 || b > 0x7E) return "()";
  if (t == '[') return selfshowshot(p);
  return p.nodetext();
}

std::string selfleafhexa(const hand& p) {
  if (p.t() == 0) return "()";
  std::string text = p.nodetext();
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    unsigned char b = static_cast<unsigned char>(c);
    out += chexchar(b >> 4);
    out += chexchar(b & 15);
  }
  return out;
}

std::string selfleafprnt(const hand& p, selfprnt kind) {
  if (kind == SELFTEXT) return selfleaftext(p);
  if (kind == SELFSHOW) return selfleafshow(p);
  return selfleafhexa(p);
}

selfedge selfedgeleaf(const std::string& text) {
  return selfedge{text[0], text.back(), text.size() == 1, text == "()", 0};
}

selfedge selfedgepair(const selfedge& l, const selfedge& r, selfprnt kind) {
  if (kind == SELFHEXA) {
    if (l.first != '(' || l.empt) return selfedge{'(', ')', false, false, 2};
    return selfedge{'(', ')', false, false, 3};
  }
  if (l.first != '(' && bothkind(static_cast<unsigned char>(l.last)) &&
      ((r.lone && bothkind(static_cast<unsigned char>(r.first))) || alowtest(r.first) || adgtsane(r.first)))
    return selfedge{l.first, r.last, false, false, 1};
  if (l.first != '(' || l.empt) return selfedge{'(', ')', false, false, 2};
  return selfedge{'(', ')', false, false, 3};
}

std::string selfprint(const hand& p, selfprnt kind) {
  // Pass 1: edges[i] belongs to the i-th subterm of a walk that visits a
  // term, then its function part's subterms, then its argument's.
  std::vector<selfedge> edges;
  struct frame {
    const node* u;
    size_t at;     // own place in edges
    size_t rght;   // place of the argument, once it is entered
    int stage;
  };
  std::vector<frame> todo;
  auto enter = [&](const node* u) {
    size_t at = edges.size();
    if (nodegetu(u)) {
      edges.push_back(selfedgeleaf(selfleafprnt(hand(const_cast<node*>(u)), kind)));
    } else {
      edges.push_back(selfedge{});
      todo.push_back(frame{u, at, 0, 0});
    }
  };
  enter(p.n);
  while (!todo.empty()) {
    frame& f = todo.back();
    if (f.stage == 0) {
      f.stage = 1;
      enter(nodeleft(f.u));
    } else if (f.stage == 1) {
      f.stage = 2;
      f.rght = edges.size();
      enter(noderght(f.u));
    } else {
      edges[f.at] = selfedgepair(edges[f.at + 1], edges[f.rght], kind);
      todo.pop_back();
    }
  }
  // Pass 2: the same walk, writing.
  enum { NODE, OPEN, GAP, SHUT, TRIM };
  std::vector<std::pair<const node*, int>> work{{p.n, NODE}};
  std::string out;
  size_t next = 0;
  while (!work.empty()) {
    auto [u, op] = work.back();
    work.pop_back();
    switch (op) {
      case OPEN: out += '('; break;
      case GAP: out += ' '; break;
      case SHUT: out += ')'; break;
      case TRIM: out.pop_back(); break;
      default: {
        const selfedge& e = edges[next++];
        if (e.join == 0) {
          out += selfleafprnt(hand(const_cast<node*>(u)), kind);
        } else if (e.join == 1) {
          work.push_back({noderght(u), NODE});
          work.push_back({nodeleft(u), NODE});
        } else {
          work.push_back({nullptr, SHUT});
          work.push_back({noderght(u), NODE});
          work.push_back({nullptr, GAP});
          if (e.join == 3) work.push_back({nullptr, TRIM});
          work.push_back({nodeleft(u), NODE});
          if (e.join == 2) work.push_back({nullptr, OPEN});
        }
      }
    }
  }
  return out;
}

}  // namespace

std::string selftext(hand p) { return selfprint(p, SELFTEXT); }

std::string selfshow(hand p) { return selfprint(p, SELFSHOW); }

std::string selfhexa(hand p) { return selfprint(p, SELFHEXA); }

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
