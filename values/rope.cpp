#include "values/rope.h"

#include <vector>

#include "values/crcl.h"
#include "values/octs.h"

// Both walks keep the parts still to visit on an explicit stack, the next one
// on top, so ropes of any depth are read without native recursion. The parts
// stay alive through p, so the stack holds plain node pointers.
bool ropetest(hand p) {
  std::vector<node*> todo{p.n};
  while (!todo.empty()) {
    hand x(todo.back());
    todo.pop_back();
    if (x.t() == 'Z' || octstest(x)) continue;
    if (!octspair(x, 'J')) return false;
    todo.push_back(noderght(x.n));
    todo.push_back(noderght(nodeleft(x.n)));
  }
  return true;
}

std::string ropetext(hand p) {
  std::string s;
  std::vector<node*> todo{p.n};
  while (!todo.empty()) {
    hand x(todo.back());
    todo.pop_back();
    if (x.t() == 'Z') continue;
    if (octstest(x)) {
      s += octschar(x);
      continue;
    }
    todo.push_back(x.r().n);
    todo.push_back(x.q().r().n);
  }
  return s;
}

hand ropenode(hand p) { return crclmake(ropetext(p)); }
