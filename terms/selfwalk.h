// The explicit-stack walk that substitution and the checker rewrites share
// (private to the self module: only terms/self*.cpp include it). A frame is
// one subterm at one stage; finished results wait on a stack of their own
// until their parent takes them.
#pragma once

#include <vector>

#include "terms/self.h"

// One subterm of a walk at one stage.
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

// A stop that never settles an application.
inline bool selfnever(const hand&, hand&) { return false; }

// A join that pairs the two results.
inline hand selfjoin(const hand&, const hand& l, const hand& r) { return selfpair(l, r); }
