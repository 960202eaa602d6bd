#include "reader/pars.h"

#include <map>
#include <utility>

#include "host/must.h"
#include "reader/diag.h"
#include "reader/fall.h"
#include "reader/lift.h"
#include "reader/site.h"
#include "terms/adgt.h"
#include "bytes/alow.h"
#include "bytes/char.h"
#include "reader/nchr.h"
#include "values/cool.h"

namespace {

bool parslayo(char c) { return c == ' ' || c == '\n'; }

bool parsholds(const char* set, char c) {
  for (; *set; ++set) {
    if (*set == c) return true;
  }
  return false;
}

const char PARSAFFIX[] = "!\"$`~";

}  // namespace

// ---------------------------------------------------------------------------
// Bracket mates

// The index of the bracket that matches the one at init, or init when the
// byte there is no bracket. From a square bracket only square brackets count;
// from any other "(" and "{" open and ")" and "}" close alike, and a square
// group met on the way is skipped whole. The scan runs right from an opening
// bracket and left from a closing one.
//
// Callers pass balanced text. On anything else the scan ends through a failed
// assertion rather than leave the text or come back into a square group it has
// already passed (which would loop): going right it may only meet the "[" of a
// square group, going left only its "]".
int64_t parsmate(std::string_view hero, int64_t init) {
  MUST(init>=0);
  MUSTSAY(init < int64_t(hero.size()), "init<hero.size()");
  char c = hero[size_t(init)];
  if (!nchrsane(c)) return init;
  bool square = c == '[' || c == ']';
  int64_t step = liftsane(c) ? 1 : -1;
  int64_t stck = 0;
  int64_t i = init;
  for (;;) {
    MUST(stck>=0);
    MUST(i>=0);
    MUST(i < int64_t(hero.size()));
    char d = hero[size_t(i)];
    int64_t delta = 0;
    if (square) {
      if (d == '[') delta = 1;
      else if (d == ']') delta = -1;
    } else if (d == '[' || d == ']') {
      MUST(liftsane(d)==(step>0));
      i = parsmate(hero, i) + step;
      continue;
    } else if (d == '(' || d == '{') {
      delta = 1;
    } else if (d == ')' || d == '}') {
      delta = -1;
    }
    stck += delta * step;
    if (stck == 0) return i;
    i += step;
  }
}

// ---------------------------------------------------------------------------
// Tidy pass

std::string parstrim(std::string_view text) {
  size_t s = 0, e = text.size();
  while (s < e && parslayo(text[s])) ++s;
  while (e > s && parslayo(text[e - 1])) --e;
  return std::string(text.substr(s, e - s));
}

std::string parstidy(std::string_view text) {
  size_t s = 0, e = text.size();
  while (s < e && parslayo(text[s])) ++s;
  while (e > s && parslayo(text[e - 1])) --e;
  std::string out;
  out.reserve(e - s);
  size_t j = s;
  while (j < e) {
    char c = text[j];
    if (c == '[') {
      // A literal: copied to the "]" that closes it; a newline vanishes with
      // the blanks directly before it.
      int64_t depth = 0, pending = 0;
      for (; j < e; ++j) {
        char d = text[j];
        if (d == '\n') {
          pending = 0;
          continue;
        }
        if (d == ' ') {
          ++pending;
          continue;
        }
        out.append(pending, ' ');
        pending = 0;
        out += d;
        if (d == '[') ++depth;
        if (d == ']' && --depth == 0) break;
      }
      ++j;
    } else if (parslayo(c)) {
      size_t k = j;
      bool line = false;
      while (k < e && parslayo(text[k])) line |= text[k++] == '\n';
      char p = text[j - 1], n = text[k];
      bool drop = charspac(p) || charspac(n) || p == '{' || n == '}' || p == '(' || n == ')' || p == '}' ||
                  n == '{';
      if (!drop) out += line ? '\n' : ' ';
      j = k;
    } else {
      out += c;
      ++j;
    }
  }
  return out;
}

// ---------------------------------------------------------------------------
// Bracket and comma check

note parschek(std::string_view text, int64_t offset) {
  int64_t n = int64_t(text.size());
  std::vector<int64_t> stack;
  for (int64_t i = 0; i < n; ++i) {
    char c = text[i];
    if (!stack.empty() && text[stack.back()] == '[') {
      if (c == ']') stack.pop_back();
      else if (c == '[') stack.push_back(i);
    } else if (liftsane(c)) {
      stack.push_back(i);
    } else if (fallsane(c)) {
      if (stack.empty()) {
        return diagmake("Match", offset + i, "Left dangling " + nchrname(c) + ".");
      }
      int64_t top = stack.back();
      if (!nchrmate(text[top], c)) {
        return diagmake("Match", offset + top, "Doesn't fit '" + std::string(1, c) + "' at [" + sitetext(offset + i) + "].");
      }
      stack.pop_back();
    }
  }
  if (!stack.empty()) {
    int64_t top = stack.back();
    return diagmake("Match", offset + top, "Right dangling " + nchrname(text[top]) + ".");
  }

  // Commas: each parenthesis group records the leftmost comma directly in it.
  for (int64_t j = n - 1; j >= 0; --j) {
    char c = text[j];
    if (c == ']') {
      j = parsmate(text, j);
    } else if (c == ')' || c == '}') {
      stack.push_back(j);
    } else if (c == ',') {
      if (stack.empty() || text[stack.back()] == '}') continue;
      if (text[stack.back()] == ')') stack.push_back(j);
      else stack.back() = j;
    } else if (c == '{') {
      stack.pop_back();
    } else if (c == '(') {
      bool comma = text[stack.back()] == ',';
      if (comma && (j == 0 || charspac(text[j - 1]))) {
        return diagmake("Comma", offset + stack.back(), "Comma encountered in parenthesization which is not a call list.");
      }
      if (comma) stack.pop_back();
      stack.pop_back();
    }
  }
  return note();
}

bool parstest(std::string_view text) { return noteokay(parschek(text, 0)); }

// ---------------------------------------------------------------------------
// Top-level cuts

bust parscuts(const span& t, const char* set) {
  bust u;
  for (int64_t i = 0; i < spansize(t); i = spanskip(t, i) + 1) {
    if (parsholds(set, t.text[i])) u.push_back(i);
  }
  return u;
}

bust parscuts(std::string_view text, const char* set) {
  std::vector<int64_t> gaps;
  return parscuts(spanmake(text, gaps), set);
}

int64_t parsfind(int64_t start, const span& t, const char* set) {
  MUST(start>=0);
  for (int64_t i = start; i < spansize(t); ++i) {
    char c = t.text[i];
    if (parsholds(set, c)) return i;
    if (liftsane(c)) i = spanskip(t, i);
  }
  return -1;
}

int64_t parsfind(int64_t start, std::string_view text, const char* set) {
  std::vector<int64_t> gaps;
  return parsfind(start, spanmake(text, gaps), set);
}

std::vector<std::string> parscons(std::string first, std::vector<std::string> rest) {
  rest.insert(rest.begin(), std::move(first));
  return rest;
}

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
