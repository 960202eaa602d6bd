#include "terms/list.h"

#include <vector>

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
