#include "terms/list.h"

#include <string>
#include <vector>

#include "terms/care.h"
#include "terms/node.h"
#include "terms/self.h"

// The walks below keep the heads they pass on a vector and rebuild the path
// from its end, so long lists need no native recursion.
static hand listmake(const std::vector<hand>& heads, hand rest) {
  for (size_t i = heads.size(); i-- > 0;) rest = selfpair(heads[i], rest);
  return rest;
}

hand listnull() { return hand("()"); }

hand listunit(hand x) { return selfpair(x, listnull()); }

hand listjoin(hand q, hand r) {
  std::vector<hand> heads;
  while (q.p() && r.p()) {
    hand a = q.q(), b = r.q();
    std::string s = a.nodetext(), t = b.nodetext();
    if (s == t) {
      heads.push_back(a);
      q = q.r();
      r = r.r();
    } else if (s < t) {
      heads.push_back(a);
      q = q.r();
    } else {
      heads.push_back(b);
      r = r.r();
    }
  }
  return listmake(heads, q.u() ? r : q);
}

bool listhave(hand q, hand x) {
  std::string s = x.nodetext();
  for (; q.p(); q = q.r()) {
    std::string t = q.q().nodetext();
    if (t == s) return true;
    if (s < t) return false;
  }
  return false;
}

// Walks q to the place of the text s: q ends at the first cell whose head is
// not below s (or at the ending leaf), heads holds the heads passed. True when
// that head has the text s.
static bool listseek(hand& q, const std::string& s, std::vector<hand>& heads) {
  for (; q.p(); q = q.r()) {
    hand a = q.q();
    std::string t = a.nodetext();
    if (t == s) return true;
    if (s < t) return false;
    heads.push_back(a);
  }
  return false;
}

hand listputs(hand q, hand x) {
  hand top = q;
  std::vector<hand> heads;
  if (listseek(q, x.nodetext(), heads)) return top;
  return listmake(heads, selfpair(x, q));
}

int64_t listsize(hand q) {
  int64_t count = 0;
  for (; q.p(); q = q.r()) ++count;
  return count;
}

hand listdrop(hand q, hand x) {
  hand top = q;
  std::vector<hand> heads;
  if (!listseek(q, x.nodetext(), heads)) return top;
  return listmake(heads, q.r());
}

std::string listshow(hand q) {
  if (q.u()) return "()";
  std::string out = "(";
  for (bool first = true; q.p(); q = q.r(), first = false) {
    if (!first) out += ' ';
    out += q.q().nodetext();
  }
  return out + ")";
}

// ---------------------------------------------------------------------------
// Trees of nested lists back into zits strings

namespace {

// A pair J a b: ((X a) b) with X a leaf whose text begins with "J".
bool listcell(const node* u) {
  return !nodegetu(u) && !nodegetu(nodeleft(u)) && nodegetu(nodeleft(nodeleft(u))) &&
         nodebody(nodeleft(nodeleft(u)))[0] == 'J';
}

}  // namespace

// The text of J a b is the text of a with the element b appended; so the text
// of the whole tree is written front to back into one buffer: a pair writes
// its left part, takes back the "]", writes its right part, folds what the
// right part wrote into its character when that is a name (careputc), and
// closes with "]". Any part that is no list makes the whole answer "Z". The
// walk keeps its pairs on an explicit stack (left parts and elements of any
// depth need no native recursion), and each byte is written once and folded
// at most once, so the time is linear in the size of the tree.
hand listshot(hand p) {
  struct step {
    const node* x;
    int stage;     // 0: not begun, 1: left part written, 2: right part written
    size_t start;  // where the right part's text begins
  };
  std::string out;
  std::vector<step> todo{{p.n, 0, 0}};
  while (!todo.empty()) {
    step& top = todo.back();
    if (top.stage == 0) {
      hand x(const_cast<node*>(top.x));
      if (x.u() && x.t() == 'K') {
        out += "[]";
        todo.pop_back();
        continue;
      }
      if (!listcell(top.x)) return hand("Z");
      top.stage = 1;
      todo.push_back({noderght(nodeleft(top.x)), 0, 0});
    } else if (top.stage == 1) {
      out.pop_back();
      top.start = out.size();
      top.stage = 2;
      todo.push_back({noderght(top.x), 0, 0});
    } else {
      size_t start = top.start;
      todo.pop_back();
      if (out.size() - start <= carelong()) {
        std::string one = careputc("[]", out.substr(start));  // "[" + element + "]"
        out.resize(start);
        out.append(one, 1, one.size() - 2);
      }
      out += ']';
    }
  }
  return hand(std::move(out));
}
