#include "terms/self.h"

#include <utility>
#include <vector>

#include "host/must.h"
#include "terms/selfwalk.h"

// ---------------------------------------------------------------------------
// Constructors

hand selfpair(hand l, hand r) { return hand(nodepair(l.n, r.n)); }

hand selfstrg(std::string text) { return hand(nodestrg(std::move(text))); }

hand selfcstr(const char* text) { return hand(nodecstr(text)); }

hand selfunar(hand g, hand a) { return handcalb(g, a); }

hand selfbina(hand g, hand a, hand b) { return g(a, b); }

hand selftern(hand g, hand a, hand b, hand c) { return g(a, b, c); }

hand selfquat(hand g, hand a, hand b, hand c, hand d) { return g(a, b, c, d); }

// ---------------------------------------------------------------------------
// Substitution and structural operations. Each walks with explicit stacks
// (terms/selfwalk.h).

hand selfsubs(hand p, hand a, char k) {
  MUST(k>='a'&&k<='z');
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
