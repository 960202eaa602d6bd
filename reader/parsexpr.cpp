#include "reader/pars.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bytes/alow.h"
#include "bytes/char.h"
#include "host/must.h"
#include "reader/nchr.h"
#include "terms/adgt.h"
#include "values/cool.h"

namespace {

const char PARSAFFIX[] = "!\"$`~";

}  // namespace

// ---------------------------------------------------------------------------
// The work list. The grammar reads the inside of a group, a call-list
// argument or a wing's contents as a job of its own: reading a piece asks for
// the terms of the jobs directly inside it; those not yet read are noted and
// a stand-in is used. When a piece has asked for unread jobs, they are read
// first and the piece is read again, now finding them all. Every piece is so
// read at most twice, and native recursion stays within one nesting level.

namespace {

enum parskind { PARSEXPR = 0, PARSCOMA = 1 };

struct parsjob {
  span t;
  parskind kind;
};

struct parswork {
  std::map<std::pair<uintptr_t, int64_t>, hand> done[2];
  std::vector<parsjob> want;
  hand stand;  // the stand-in term of an unread job
};

parswork* parsbusy = nullptr;

std::pair<uintptr_t, int64_t> parskey(const span& t) {
  return {reinterpret_cast<uintptr_t>(t.text.data()), spansize(t)};
}

hand parsneed(const span& t, parskind kind) {
  auto& done = parsbusy->done[kind];
  auto at = done.find(parskey(t));
  if (at != done.end()) return at->second;
  parsbusy->want.push_back({t, kind});
  return parsbusy->stand;
}

// Reads t with f, which is one of the grammar's functions, through the work
// list.
hand parsdrive(hand (*f)(const span&), const span& t) {
  parswork work;
  parsbusy = &work;
  std::vector<parsjob> stack;
  hand result;
  for (;;) {
    work.want.clear();
    hand h = f(t);
    if (work.want.empty()) {
      result = h;
      break;
    }
    stack = work.want;
    while (!stack.empty()) {
      parsjob job = stack.back();
      auto& done = work.done[job.kind];
      if (done.find(parskey(job.t)) != done.end()) {
        stack.pop_back();
        continue;
      }
      work.want.clear();
      hand g = job.kind == PARSEXPR ? parsexpr(job.t) : parscoma(job.t);
      if (work.want.empty()) {
        done.emplace(parskey(job.t), g);
        stack.pop_back();
      } else {
        stack.insert(stack.end(), work.want.begin(), work.want.end());
      }
    }
  }
  parsbusy = nullptr;
  return result;
}

typedef hand (*parslevl)(const span&);

// A right-grouping level: ((S x) y), and at level 1 ((({ x) w) y) for a wing.
hand parsrght(const span& t, const char* set, parslevl next) {
  bust u = parscuts(t, set);
  hand result = next(bustrest(u, t));
  while (bustsome(u)) {
    char c = t.text[u.back()];
    if (c == '{') {
      span w = bustspan(u, t);
      span x = bustcuta(u, t);
      hand left = next(x);
      result = coolleaf('{')(left, parsneed(w, PARSCOMA), result);
    } else {
      span x = bustcuta(u, t);
      result = coolleaf(c)(next(x), result);
    }
  }
  return result;
}

// A left-grouping level: ((S x) y); (y x) for a newline, (x y) for a blank.
hand parsleft(const span& t, const char* set, parslevl next) {
  bust u = parscuts(t, set);
  hand result = next(busthead(u, t));
  while (bustsome(u)) {
    char c = t.text[u.front()];
    span y = bustpops(u, t);
    if (c == '\n') result = next(y)(result);
    else if (c == ' ') result = result(next(y));
    else result = coolleaf(c)(result, next(y));
  }
  return result;
}

// The affix characters t[a] to t[b - 1] applied around h, t[b - 1] innermost.
hand parswrap(const span& t, int64_t a, int64_t b, hand h) {
  for (int64_t j = b - 1; j >= a; --j) h = coolleaf(t.text[j])(h);
  return h;
}

// A leaf of the bytes of t, every NUL byte made a newline.
hand parsbyts(const span& t) {
  std::string text(t.text);
  for (char& c : text) {
    if (c == '\0') c = '\n';
  }
  return coolstrg(std::move(text));
}

}  // namespace

// ---------------------------------------------------------------------------
// The operator levels

hand parsexpr(const span& t) {
  if (!parsbusy) return parsdrive(parsexpr, t);
  return parsrght(t, ";\\{", parsline);
}

hand parsexpr(std::string_view text) {
  std::vector<int64_t> gaps;
  return parsexpr(spanmake(text, gaps));
}

hand parsline(const span& t) {
  if (!parsbusy) return parsdrive(parsline, t);
  return parsleft(t, "?\n", parslogi);
}

hand parslogi(const span& t) {
  if (!parsbusy) return parsdrive(parslogi, t);
  return parsrght(t, "&|", parscomp);
}

hand parscomp(const span& t) {
  if (!parsbusy) return parsdrive(parscomp, t);
  return parsrght(t, "=<>#", parsappl);
}

hand parsappl(const span& t) {
  if (!parsbusy) return parsdrive(parsappl, t);
  return parsleft(t, "@ ", parsaddi);
}

hand parsaddi(const span& t) {
  if (!parsbusy) return parsdrive(parsaddi, t);
  return parsleft(t, "+-:.", parsmult);
}

hand parsmult(const span& t) {
  if (!parsbusy) return parsdrive(parsmult, t);
  return parsleft(t, "*/%'", parspowr);
}

hand parspowr(const span& t) {
  if (!parsbusy) return parsdrive(parspowr, t);
  return parsrght(t, "^", parspost);
}

hand parspost(const span& t) {
  if (!parsbusy) return parsdrive(parspost, t);
  int64_t n = spansize(t), k = n;
  while (k > 0 && nchrpost(t.text[k - 1])) --k;
  hand inner = k == 0 ? coolstrg("}") : parspref(spanpart(t, 0, k));
  // The last byte is the outermost operator.
  for (int64_t j = k; j < n; ++j) inner = coolleaf(t.text[j])(inner);
  return inner;
}

hand parspref(const span& t) {
  if (!parsbusy) return parsdrive(parspref, t);
  int64_t n = spansize(t), k = 0;
  MUSTSAY(n > 0, "cstrsome(u)");
  while (k < n && charpref(t.text[k])) ++k;
  MUSTSAY(k < n, "cstrsome(u)");
  return parswrap(t, 0, k, parsembd(spanpart(t, k, n)));
}

hand parsembd(const span& t) {
  if (!parsbusy) return parsdrive(parsembd, t);
  int64_t n = spansize(t);
  int64_t i = parsfind(0, t, PARSAFFIX);
  if (i < 0) return parsjuxt(t);
  hand result = parsjuxt(spanpart(t, 0, i));
  while (i >= 0) {
    // A run of affix characters and the operand after it, up to the next run.
    int64_t a = i;
    while (i < n && charpref(t.text[i])) ++i;
    i = parsfind(i, t, PARSAFFIX);
    result = result(parsopnd(spanpart(t, a, i < 0 ? n : i)));
  }
  return result;
}

hand parsopnd(const span& t) {
  if (!parsbusy) return parsdrive(parsopnd, t);
  int64_t n = spansize(t), k = 0;
  MUSTSAY(n > 1, "cstrsize(cstr)>1");
  while (k < n && charpref(t.text[k])) ++k;
  MUSTSAY(k < n, "cstrsize(cstr)>1");
  return parswrap(t, 0, k, parsjuxt(spanpart(t, k, n)));
}

hand parscoma(const span& t) {
  if (!parsbusy) return parsdrive(parscoma, t);
  int64_t n = spansize(t);
  int64_t i = parsfind(0, t, ",");
  hand result = parsexpr(spanpart(t, 0, i < 0 ? n : i));
  while (i >= 0) {
    int64_t a = i + 1;
    i = parsfind(a, t, ",");
    result = coolleaf(',')(result, parsexpr(spanpart(t, a, i < 0 ? n : i)));
  }
  return result;
}

// ---------------------------------------------------------------------------
// Items, call lists and atoms

namespace {

// Whether a new item starts at i > 0.
bool parsbegs(const span& t, int64_t i) {
  char c = t.text[i], b = t.text[i - 1];
  bool name = alowtest(c), digit = adgtsane(c);
  return (charword(c) && !name && !digit) || c == '[' || c == '(' || (name && !alowtest(b)) ||
         (digit && !adgtsane(b)) || b == ']' || b == ')';
}

// The start of the item after the one that starts at a; the size of t when
// that is the last. A group is one item, whatever it holds.
int64_t parsnext(const span& t, int64_t a) {
  int64_t n = spansize(t);
  for (int64_t i = spanskip(t, a) + 1; i < n; ++i) {
    if (parsbegs(t, i)) return i;
  }
  return n;
}

}  // namespace

hand parsjuxt(const span& t) {
  if (!parsbusy) return parsdrive(parsjuxt, t);
  MUSTSAY(spansize(t) > 0, "cstrsome(cstr)");
  int64_t n = spansize(t);
  int64_t b = parsnext(t, 0);
  hand result = parsitem(spanpart(t, 0, b));
  while (b < n) {
    int64_t a = b;
    b = parsnext(t, a);
    span item = spanpart(t, a, b);
    if (item.text[0] != '(') {
      result = result(parsitem(item));
      continue;
    }
    // A call list: each comma-separated argument applied in turn.
    span inside = spanpart(item, 1, spansize(item) - 1);
    bust u = parscuts(inside, ",");
    u.push_front(-1);
    while (bustsome(u)) {
      int64_t c = u.front();
      result = result(parsneed(spanpart(inside, c + 1, bustsecd(u, spansize(inside))), PARSEXPR));
      u.pop_front();
    }
  }
  return result;
}

hand parsitem(const span& t) {
  if (!parsbusy) return parsdrive(parsitem, t);
  MUSTSAY(spansize(t) > 0, "cstrsome(cstr)");
  char c = t.text[0];
  if (adgtsane(c)) return parsnumb(t);
  if (alowtest(c)) return parsname(t);
  return parsatom(t);
}

hand parsnumb(const span& t) { return coolstrg(std::string(t.text)); }

hand parsname(const span& t) { return coolstrg(std::string(t.text)); }

hand parsatom(const span& t) {
  if (!parsbusy) return parsdrive(parsatom, t);
  char c = t.text[0];
  if (c == '[') return parsquot(t);
  if (c == '(') return parsneed(spanpart(t, 1, spansize(t) - 1), PARSEXPR);
  // Inside a group that passed the comma check without being a call list, a
  // comma joins the item before it ("A,"): such an item is a leaf of all its
  // bytes, so that a checked text always reads.
  if (spansize(t) > 1) return parsbyts(t);
  return parslone(t);
}

hand parsquot(const span& t) {
  std::string text;
  text.reserve(t.text.size());
  for (char c : t.text) {
    if (c != '\n') text += c == '\0' ? '\n' : c;
  }
  return coolstrg(std::move(text));
}

hand parslone(const span& t) {
  MUSTSAY(spansize(t) == 1, "cstrlone(u)");
  return parsbyts(t);
}
