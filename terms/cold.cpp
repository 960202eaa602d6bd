#include "terms/cold.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "bytes/cell.h"
#include "host/must.h"
#include "terms/call.h"

bool coldsane(char*) { return true; }

void coldmust(char* u) { MUST(coldsane(u)); }

char* coldmake(char* l, char* r) { return callmake(l, r); }

char* coldpair(char* l, char* r) { return callmake(l, r); }

char* coldunar(char* g, char* a) { return callmake(g, a); }

char* coldbina(char* g, char* a, char* b) { return callmake(callmake(g, a), b); }

char* coldtern(char* g, char* a, char* b, char* c) { return callmake(coldbina(g, a, b), c); }

char* coldquat(char* g, char* a, char* b, char* c, char* d) {
  return callmake(coldtern(g, a, b, c), d);
}

char* coldquin(char* g, char* a, char* b, char* c, char* d, char* e) {
  return callmake(coldquat(g, a, b, c, d), e);
}

char* coldleft(char* u) { return callleft(u); }

char* coldrite(char* u) { return callrite(u); }

char* coldleaf(const char* u) {
  if (!u) return nullptr;
  MUST(u[0]);
  return strdup(u);
}

char* coldcopy(char* u) {
  if (callsane(u)) return callcopy(u);
  return u ? strdup(u) : nullptr;
}

void coldfree(char* u) {
  if (callsane(u))
    callfree(u);
  else
    std::free(u);
}

// Written in one pass from a list of pending pieces, each a tree or a fixed
// text. A left-nested chain (((h a1) a2) ... an) shares one pair of
// parentheses: it is "(" h, or h without its last byte when h begins with
// "(", then " " ak for each argument, then ")". The one irregular head is the
// leaf "(" itself: (h a1) is then " a1)", which no longer begins with "(", so
// the next level wraps it: "( a1) a2 ... an)".
std::string coldtext(char* u) {
  struct piece {
    char* tree;
    const char* text;  // written as it stands when not null
  };
  std::string out;
  std::vector<piece> work{{u, nullptr}};
  std::vector<char*> args;
  while (!work.empty()) {
    piece w = work.back();
    work.pop_back();
    if (w.text) {
      out += w.text;
      continue;
    }
    if (cellsane(w.tree)) {
      out += cellstrg(w.tree);
      continue;
    }
    callmust(w.tree);
    args.clear();
    char* h = w.tree;
    for (; callsane(h); h = callleft(h)) args.push_back(callrite(h));
    if (!h) callmust(h);  // a null head has no text
    bool lone = std::strcmp(h, "(") == 0 && args.size() >= 2;
    work.push_back({nullptr, ")"});
    for (size_t k = 0; k < args.size(); ++k) {
      if (lone && k + 1 == args.size()) work.push_back({nullptr, ")"});
      work.push_back({args[k], nullptr});
      work.push_back({nullptr, " "});
    }
    if (lone)
      out += '(';
    else if (h[0] == '(')
      out.append(h, std::strlen(h) - 1);
    else
      (out += '(') += h;
  }
  return out;
}
