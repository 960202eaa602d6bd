#include "terms/call.h"

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "host/must.h"

bool callsane(const char* u) { return u != nullptr && u[0] == 0; }

void callmust(const char* u) { MUST(callsane(u)); }

char* callmake(char* l, char* r) {
  call* o = new call;
  o->l = l;
  o->r = r;
  return reinterpret_cast<char*>(o);
}

call* callrecd(char* u) {
  callmust(u);
  return reinterpret_cast<call*>(u);
}

char* callleft(char* u) { return callrecd(u)->l; }

char* callrite(char* u) { return callrecd(u)->r; }

// Copies node by node from an explicit list of pending (source, slot) pairs,
// the left child before the right one, so a deep tree takes no stack.
char* callcopy(char* u) {
  callmust(u);
  char* top = nullptr;
  std::vector<std::pair<char*, char**>> work{{u, &top}};
  while (!work.empty()) {
    auto [t, slot] = work.back();
    work.pop_back();
    if (!callsane(t)) {
      *slot = t ? strdup(t) : nullptr;
      continue;
    }
    call* o = callrecd(callmake(nullptr, nullptr));
    *slot = reinterpret_cast<char*>(o);
    work.push_back({callrite(t), &o->r});
    work.push_back({callleft(t), &o->l});
  }
  return top;
}

// Frees every block of the tree from an explicit list of pending trees; a
// record goes as soon as its children are on the list.
void callfree(char* u) {
  callmust(u);
  std::vector<char*> work{u};
  while (!work.empty()) {
    char* t = work.back();
    work.pop_back();
    if (!callsane(t)) {
      std::free(t);
      continue;
    }
    call* o = callrecd(t);
    work.push_back(o->r);
    work.push_back(o->l);
    delete o;
  }
}
