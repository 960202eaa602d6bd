/*
 * Fills in the analysis fields in a node's header once and answers the predicates from them. The
 * walk in selfscan hands leaves to selfscanleaf and applications to selfscanpair, the latter only
 * when both children have been analysed, since it combines their arity, flag and mask. A non-zero
 * result from selfbits marks a node as done, so repeated queries cost one test. The raw readers
 * selfmark and selfaritof do not analyse, so callers must run selfscan first.
 */
#include "terms/self.h"

#include <cstring>
#include <vector>

#include "host/must.h"
#include "terms/adgt.h"
#include "terms/both.h"
#include "terms/nude.h"

// ---------------------------------------------------------------------------
// Analysis

namespace {

// Bits 56-62: non-zero exactly for an analysed node, the zits mark for a string.
uint64_t selfbits(const node* u) { return (u->head >> NODETOPSHIFT) & NODESEENBITS; }
bool selfseen(const node* u) { return selfbits(u) != 0; }
bool selfmark(const node* u) { return selfbits(u) == NODESHOTBITS; }

void selfputs(node* u, uint64_t top) {
  // Replaces the whole top byte but leaves the header's lower bits alone.
  u->head = (u->head & ~(uint64_t(0xFF) << NODETOPSHIFT)) | (top << NODETOPSHIFT);
}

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
    selfputs(u, NODESHOTLEAF);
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
    // The definition's body is only walked along its leading lambdas, never analysed, so
    // definitions that refer to each other cannot make this loop.
    nodesetr(u, selfbind(it->second));
    nodesetf(u, false);
    return;
  }
  MUSTSAY(text[1] == 0, "p.s()[1]==0");
  MUSTSAY(t >= 'a', "p.t()>='a'");
  MUSTSAY(t <= 'z', "p.t()<='z'");
  nodesetr(u, NODEARITLOCL);
  // One bit a letter: 'a' sets 1, 'c' sets 4.
  nodesetw(u, uint64_t(1) << (t - 'a'));
}

// An application whose two children are analysed already.
void selfscanpair(node* u) {
  const node* l = nodeleft(u);
  const node* r = noderght(u);
  bool lshot = selfmark(l);
  if (lshot && selfmark(r)) {
    selfputs(u, NODESHOTBITS);
    uint64_t a = nodewide(l), b = nodewide(r);
    // A width below 2 is no usable length, so the sum is stored only when both parts have one and
    // it stays under the limit.
    if (a >= 2 && b >= 2 && a + b < NODEWIDELIMIT) nodesetw(u, a + b);
    return;
  }
  nodesetr(u, lshot ? 0 : aritdecr(selfaritof(l)));
  int64_t ra = selfaritof(r);
  if (!nodegetu(l) && selfleaf(nodeleft(l), '\\')) {
    nodesetw(u, nodevars(r) & ~nodevars(l));
    return;
  }
  // An argument of arity below 1 is itself reducible. The node's own arity is not counted here,
  // which is why selfdone tests it separately.
  nodesetf(u, nodeflag(l) || nodeflag(r) || ra < 1);
  if (!nodegetu(l) && selfleaf(nodeleft(l), '{')) {
    // In (({ v) e) the key v binds and is not a use, so only the mask of e counts.
    nodesetw(u, nodevars(r));
  } else if (!nodegetu(l) && !nodegetu(nodeleft(l)) && selfleaf(nodeleft(nodeleft(l)), '{')) {
    // The key is removed from the body's mask only; a v free in the bound expression stays free in
    // the whole let.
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
    // A shared node can be pushed twice before it is analysed, as in (x x); the later copy is just
    // dropped.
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
      // The parent stays below its children and is met again once both are analysed.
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
  // strchr also matches the terminating NUL, so without the first test an empty head would count
  // as lazy.
  return c != 0 && std::strchr(SELFLAZY, c) != nullptr;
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
    // "00" is dyadic, while "0" alone reads its NUL here and is an integer.
    if (p.s()[1] == '0') return 'o';
    return 'i';
  }
  // From here the shape must be ((J a) b). An a of H settles it as 'i'; with K the answer depends
  // on b, either a leaf or another J pair whose own H or K decides.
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
