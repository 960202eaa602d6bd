#include "terms/colt.h"

#include <cstring>
#include <vector>

#include "bytes/cell.h"
#include "host/both.h"
#include "host/must.h"
#include "terms/call.h"
#include "terms/cold.h"
#include "terms/nude.h"

char* coltleft(char* u) { return callleft(u); }

char* coltrite(char* u) { return callrite(u); }

char* coltsetl(char* u, char* t) {
  call* o = callrecd(u);
  if (o->l != t) coldfree(o->l);
  o->l = t;
  return u;
}

char* coltsetr(char* u, char* t) {
  call* o = callrecd(u);
  if (o->r != t) coldfree(o->r);
  o->r = t;
  return u;
}

char* coltleaf(const char* u) {
  MUST(u != nullptr);
  return coldleaf(u);
}

char* coltstrg(std::string s) {
  s.resize(std::strlen(s.c_str()));
  const char* u = s.c_str();
  MUST(u[0]);
  return cellmake(s);
}

char* coltcopy(char* u) { return coldcopy(u); }

void coltfree(char* u) { coldfree(u); }

void coltnode(char* u) {
  call* o = reinterpret_cast<call*>(u);
  MUSTSAY(o != nullptr && o->p == 0, "o->p==0");
  delete o;
}

namespace {

// u is a leaf with the text s.
bool coltsame(char* u, const char* s) { return cellsane(u) && std::strcmp(u, s) == 0; }

// Which of the four pair components u is: 0 K, 1 ((J K) K), 2 ((J K) ((J K) K)),
// 3 ((J ((J K) K)) K), -1 none of them.
int coltform(char* u) {
  if (coltiskk(u)) return 0;
  if (coltjkkk(u)) return 1;
  if (coltjkjk(u)) return 2;
  if (coltjjkk(u)) return 3;
  return -1;
}

}  // namespace

bool coltiskk(char* u) { return coltsame(u, "K"); }

bool coltkval(char* u) { return coltiskk(u); }

bool coltjpar(char* u) {
  return callsane(u) && callsane(callleft(u)) && coltsame(callleft(callleft(u)), "J");
}

bool coltjkkk(char* u) {
  return coltjpar(u) && coltiskk(callrite(callleft(u))) && coltiskk(callrite(u));
}

bool coltjkjk(char* u) {
  return coltjpar(u) && coltiskk(callrite(callleft(u))) && coltjkkk(callrite(u));
}

bool coltjjkk(char* u) {
  return coltjpar(u) && coltjkkk(callrite(callleft(u))) && coltiskk(callrite(u));
}

bool coltpair(char* u) {
  if (!coltjpar(u)) return false;
  int a = coltform(callrite(callleft(u))), b = coltform(callrite(u));
  return a >= 0 && b >= 0 && a != b && (a >= 2 || b >= 2);
}

char coltkind(char* u) {
  if (!callsane(u)) return 'o';
  char* q = callleft(u);
  if (!callsane(q)) return 'o';
  char* r = callleft(q);
  if (!r) return 'o';
  if (r[0] == '\\') return 'u';
  if (!callsane(r)) return 'o';
  char* s = callleft(r);
  return s && s[0] == '{' ? 'i' : 'o';
}

// Works from an explicit list of the places still to substitute in, so a deep
// tree takes no stack; the left part of a pair is done before its right part
// and the bound value of a let before its body, as a recursive walk would.
char* coltsubs(char* u, char* v, std::string x) {
  nudemust(x);
  const char* name = x.c_str();
  auto binds = [name](char* w) { return cellsane(w) && std::strcmp(w, name) == 0; };
  std::vector<char**> work{&u};
  while (!work.empty()) {
    char** slot = work.back();
    work.pop_back();
    char* t = *slot;
    if (!t) continue;
    if (!callsane(t)) {
      if (std::strcmp(t, name) == 0) {
        coldfree(t);
        *slot = coldcopy(v);
      }
      continue;
    }
    call* o = callrecd(t);
    switch (coltkind(t)) {
      case 'u':
        if (!binds(callrite(o->l))) work.push_back(&o->r);
        break;
      case 'i': {
        call* q = callrecd(o->l);
        if (!binds(callrite(q->l))) work.push_back(&o->r);
        work.push_back(&q->r);
        break;
      }
      default:
        work.push_back(&o->r);
        work.push_back(&o->l);
    }
  }
  return u;
}

void coltjoin(char*, char*) { bothfail("coltjoin"); }

void coltcall(char* g, char* a) { coltjoin(g, a); }

void coltunar(char* g, char* a) { coltjoin(g, a); }

void coltbina(char* g, char* a, char*) { coltjoin(g, a); }

void colttern(char* g, char* a, char*, char*) { coltjoin(g, a); }

void coltquat(char* g, char* a, char*, char*, char*) { coltjoin(g, a); }

void coltquin(char* g, char* a, char*, char*, char*, char*) { coltjoin(g, a); }

void coltarit(char*) { bothfail("coltarit"); }

std::string coltlisp(char*) { bothfail("coltlisp"); }
