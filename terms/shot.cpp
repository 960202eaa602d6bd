#include "terms/shot.h"

#include <cstring>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "host/must.h"
#include "terms/care.h"
#include "terms/nest.h"
#include "terms/self.h"
#include "bytes/strn.h"

namespace {

// What a one-byte element unfolds into when a program takes it apart
// (carespel). Filled once: card never changes after its first use.
const std::string& shotname(char c) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v(256);
    for (int b = 0; b < 256; ++b) v[size_t(b)] = carespel(char(b));
    return v;
  }();
  return names[uint8_t(c)];
}

// The character that a bracket text is the name of, or nullptr.
const std::string* shotchar(std::string_view t) {
  if (t.size() > carelong()) return nullptr;
  const cardmap& card = caremapc();
  auto it = card.find(std::string(t));
  return it == card.end() ? nullptr : &it->second;
}

std::string shotleaftext(node* x) { return hand(x).nodetext(); }

// Element k of a leaf text as shotrght gives it: a group as the leaf of its
// own text, a character as the leaf of its name.
hand shotpart(const std::string& t, const std::vector<int64_t>& cuts, size_t k) {
  size_t at = size_t(cuts[k]);
  if (cuts[k + 1] - cuts[k] > 1) return hand(t.substr(at, size_t(cuts[k + 1]) - at));
  return hand(shotname(t[at]));
}

// The flat text of a value, written front to back into one buffer: an
// application writes its left side, takes back the "]", writes its right
// side, folds what that wrote into its character when it is a name, and
// closes with "]". Explicit stack; each byte is written once and a fold only
// looks at pieces no longer than a name, so the time is linear.
std::string shotflattext(node* root) {
  if (nodegetu(root)) return shotleaftext(root);
  struct step {
    node* x;
    int stage;     // 0: not begun, 1: left side written, 2: right side written
    size_t start;  // where the right side's text begins
  };
  std::string out;
  std::vector<step> todo{{root, 0, 0}};
  while (!todo.empty()) {
    step& top = todo.back();
    if (nodegetu(top.x)) {
      out += shotleaftext(top.x);
      todo.pop_back();
    } else if (top.stage == 0) {
      top.stage = 1;
      todo.push_back({nodeleft(top.x), 0, 0});
    } else if (top.stage == 1) {
      out.pop_back();
      top.start = out.size();
      top.stage = 2;
      todo.push_back({noderght(top.x), 0, 0});
    } else {
      size_t start = top.start;
      todo.pop_back();
      if (const std::string* c = shotchar(std::string_view(out).substr(start))) {
        out.resize(start);
        out += *c;
      }
      out += ']';
    }
  }
  return out;
}

// A fold over the tree view of a value: empty() for the empty value, join(a,
// b) for a value whose shotleft folds to a and shotrght to b. Applications
// are walked with an explicit stack; a leaf in one pass over its text, each
// "[" opening an accumulator and each element joining the one below, a
// character (and a bracket without partner) through the bytes of the text it
// unfolds into.
template <class T, class Empty, class Join>
struct shotfold {
  Empty empty;
  Join join;
  std::vector<T> accs;
  T done;

  void feed(char c) {
    if (c == '[') {
      accs.push_back(empty());
    } else if (c == ']') {
      T v = std::move(accs.back());
      accs.pop_back();
      if (accs.empty())
        done = std::move(v);
      else
        accs.back() = join(accs.back(), v);
    } else {
      for (char d : shotname(c)) feed(d);  // names hold only brackets; "[p]" one letter
    }
  }

  T leaf(const std::string& text) {
    accs.clear();
    std::vector<int64_t> mate = caremate(text);
    for (size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      if ((c == '[' || c == ']') && mate[i] == int64_t(i))
        for (char d : shotname(c)) feed(d);
      else
        feed(c);
    }
    return std::move(done);
  }

  T run(node* root) {
    struct step {
      node* x;
      bool split;
    };
    std::vector<T> vals;
    std::vector<step> todo{{root, false}};
    while (!todo.empty()) {
      step top = todo.back();
      todo.pop_back();
      if (nodegetu(top.x)) {
        vals.push_back(leaf(shotleaftext(top.x)));
      } else if (!top.split) {
        todo.push_back({top.x, true});
        todo.push_back({noderght(top.x), false});
        todo.push_back({nodeleft(top.x), false});
      } else {
        T b = std::move(vals.back());
        vals.pop_back();
        vals.back() = join(vals.back(), b);
      }
    }
    return std::move(vals.back());
  }
};

template <class T, class Empty, class Join>
T shotfoldrun(hand p, Empty empty, Join join) {
  shotfold<T, Empty, Join> f{empty, join, {}, T()};
  return f.run(p.n);
}

}  // namespace

std::vector<int64_t> shotcuts(std::string_view t) {
  std::vector<int64_t> mate = caremate(t);
  std::vector<int64_t> cuts;
  int64_t last = int64_t(t.size()) - 1;
  for (int64_t i = 1; i < last; i = mate[size_t(i)] + 1) cuts.push_back(i);
  cuts.push_back(last);
  return cuts;
}

bool shotsane(hand p) { return selfshot(p); }

void shotmust(hand p) {
  bool ok = shotsane(p);
  MUSTSAY(ok, "shotsane(p)");
}

// A shot leaf begins with "[", so its text is "[]" when its second byte is "]"
// and that closes it: a cut can leave a "]" without partner there.
bool shotleaf(hand p) {
  shotmust(p);
  return shotnull(p);
}

bool shotnull(hand p) { return p.u() && p.s()[0] == '[' && p.s()[1] == ']' && p.nodetext() == "[]"; }

bool shotsome(hand p) { return !shotleaf(p); }

hand shotleft(hand p) {
  bool empty = shotleaf(p);
  MUSTSAY(!empty, "!shotleaf(p)");
  if (p.p()) return p.q();
  return hand(caredrop(p.nodetext()));
}

hand shotrght(hand p) {
  bool empty = shotleaf(p);
  MUSTSAY(!empty, "!shotleaf(p)");
  if (p.p()) return p.r();
  return hand(careback(p.nodetext()));
}

hand shotlist(hand p) {
  shotmust(p);
  return shotfoldrun<hand>(
      p, [] { return hand("K"); }, [](const hand& a, const hand& b) { return selfbina(hand("J"), a, b); });
}

hand shotflat(hand p) {
  shotmust(p);
  if (p.u()) return p;
  return hand(shotflattext(p.n));
}

std::string shottext(hand p) {
  shotmust(p);
  std::string t = shotflattext(p.n);
  return t.substr(1, t.size() - 2);
}

// Written straight into the new leaf: a long text is held twice on the way,
// not four times.
hand shotmake(std::string s) {
  node* u = nodeleaf(int64_t(s.size()) + 2, '[');
  char* text = nodebody(u);
  text[0] = '[';
  std::memcpy(text + 1, s.data(), s.size());
  text[s.size() + 1] = ']';
  return hand(u);
}

// std::string compares its bytes as unsigned characters, a proper prefix first.
bool shotless(hand p, hand q) {
  shotmust(p);
  shotmust(q);
  return shottext(p) < shottext(q);
}

bool shotgteq(hand p, hand q) { return !shotless(p, q); }

int64_t shotlong(hand p) {
  int64_t count = 0;
  node* x = p.n;
  while (!nodegetu(x)) {
    ++count;
    x = nodeleft(x);
  }
  return count + int64_t(shotcuts(shotleaftext(x)).size()) - 1;
}

int64_t shotsize(hand p) {
  shotmust(p);
  selfscan(p);
  int64_t sum = 0;
  std::vector<node*> todo{p.n};
  while (!todo.empty()) {
    node* x = todo.back();
    todo.pop_back();
    uint64_t wide = nodewide(x);
    if (wide > 1) {
      sum += int64_t(wide);
    } else if (nodegetu(x)) {
      sum += int64_t(shotleaftext(x).size());
    } else {
      todo.push_back(noderght(x));
      todo.push_back(nodeleft(x));
    }
  }
  return sum;
}

namespace {

// The length of a "[" leaf's text, without copying it: a long one's is in the
// table beside the nodes.
uint64_t shotleafsize(node* x) {
  uint64_t wide = nodewide(x);
  if (wide > 1) return wide;
  auto known = nodelong().find(x);
  return known != nodelong().end() ? known->second : shotleaftext(x).size();
}

}  // namespace

uint64_t shotbulk(hand p, uint64_t most) {
  shotmust(p);
  if (p.u()) return shotleafsize(p.n);
  selfscan(p);
  uint64_t sum = 0;
  std::vector<node*> todo{p.n};
  while (!todo.empty() && sum <= most) {
    node* x = todo.back();
    todo.pop_back();
    uint64_t wide = nodewide(x);
    if (wide > 1) {
      sum += wide;
    } else if (nodegetu(x)) {
      sum += shotleafsize(x);
    } else {
      todo.push_back(noderght(x));
      todo.push_back(nodeleft(x));
    }
  }
  return sum;
}

// A bracket without partner is written as its spelling: reversed as a bare
// byte it could pair up with another one.
hand shotflip(hand p) {
  shotmust(p);
  std::string t = shotflattext(p.n);
  std::vector<int64_t> cuts = shotcuts(t);
  std::string out = "[";
  out.reserve(t.size() + 1);
  for (size_t k = cuts.size() - 1; k-- > 0;) {
    size_t at = size_t(cuts[k]), len = size_t(cuts[k + 1]) - at;
    if (len == 1 && (t[at] == '[' || t[at] == ']'))
      out += carespel(t[at]);
    else
      out.append(t, at, len);
  }
  out += ']';
  return hand(std::move(out));
}

// Element a counted from the back (-1 the last) is replaced: the elements
// from it to the end are taken off the value, as many times shotleft and
// shotrght would take them (stored children along the spine, then the rest
// of the leaf reached in one cut), and the new element and the others are
// appended again.
hand shotsett(int64_t a, hand q, hand r) {
  shotmust(q);
  shotmust(r);
  if (shotnull(r)) return hand("Z");
  int64_t n = shotlong(r);
  if (a >= n || a < -n) return hand("Z");
  if (a >= 0) a -= n;
  size_t k = size_t(-a);
  std::vector<hand> back;  // the last k elements, from the last one
  hand base = r;
  while (back.size() < k && base.p()) {
    back.push_back(base.r());
    base = base.q();
  }
  if (back.size() < k) {
    std::string t = base.nodetext();
    std::vector<int64_t> cuts = shotcuts(t);
    size_t count = cuts.size() - 1;
    size_t keep = count - (k - back.size());
    for (size_t i = count; i-- > keep;) back.push_back(shotpart(t, cuts, i));
    base = hand(t.substr(0, size_t(cuts[keep])) + "]");
  }
  hand out = base(q);
  for (size_t i = k - 1; i-- > 0;) out = out(back[i]);
  return out;
}

namespace {

// A bracket text to normalise, with the position of the "]" that closes each
// "[", and the leaf whose whole text it is.
struct shotsrce {
  std::string text;
  std::vector<int64_t> mate;
  hand leaf;
};

void shotmates(shotsrce& s) { s.mate = caremate(s.text); }

// One group still to normalise: the bytes from "[" at from to "]" at to of a
// source, or a value that is its own normal form already.
struct shotwork {
  const shotsrce* src;
  int64_t from, to;
  hand done;
};

// The normal form of one bracket text: everything up to the last character
// element stays one flat leaf (the leaf itself when that is all of it, "[]"
// when there is no character), and every group after it is normalised on its
// own and appended. A raw newline counts as the group "[p]", which is its own
// normal form, and a bracket without partner as its spelling "[q]" or "[r]".
struct shotplan {
  hand base;
  std::vector<shotwork> rest;
};

shotplan shotplot(const shotsrce& s, int64_t from, int64_t to) {
  const std::string& t = s.text;
  std::vector<int64_t> cuts;
  for (int64_t i = from + 1; i < to; ++i) {
    cuts.push_back(i);
    i = s.mate[size_t(i)];
  }
  cuts.push_back(to);
  size_t n = cuts.size() - 1;
  size_t chars = 0;  // elements up to and including the last character
  for (size_t k = n; k > 0; --k) {
    int64_t at = cuts[k - 1];
    bool one = cuts[k] - at == 1;
    char c = t[size_t(at)];
    if ((one && c != '\n' && c != '[' && c != ']') ||
        (!one && shotchar(std::string_view(t).substr(size_t(at), size_t(cuts[k] - at))))) {
      chars = k;
      break;
    }
  }
  shotplan plan;
  bool whole = from == 0 && to + 1 == int64_t(t.size());
  if (n > 0 && chars == n && whole) {
    plan.base = s.leaf;
    return plan;
  }
  if (n > 0 && chars == n) {
    plan.base = hand(t.substr(size_t(from), size_t(to - from + 1)));
    return plan;
  }
  plan.base = chars ? hand(t.substr(size_t(from), size_t(cuts[chars] - from)) + "]") : hand("[]");
  for (size_t k = chars; k < n; ++k) {
    int64_t at = cuts[k];
    if (s.mate[size_t(at)] != at)
      plan.rest.push_back({&s, at, s.mate[size_t(at)], hand()});
    else
      plan.rest.push_back({nullptr, 0, 0, hand(carespel(t[size_t(at)]))});
  }
  return plan;
}

}  // namespace

// The spine of p is walked from its last element inwards until a character
// is met; the groups passed are normalised one by one, and within them their
// own trailing groups, with an explicit stack of partly built results.
hand shotnorm(hand p) {
  shotmust(p);
  std::deque<shotsrce> srcs;
  auto source = [&srcs](hand leaf, std::string text) -> const shotsrce& {
    srcs.push_back({std::move(text), {}, leaf});
    shotmates(srcs.back());
    return srcs.back();
  };

  std::vector<shotwork> spine;  // groups appended along the spine, from the last
  hand cur = p;
  shotplan top;
  for (;;) {
    if (cur.u()) {
      const shotsrce& s = source(cur, cur.nodetext());
      top = shotplot(s, 0, int64_t(s.text.size()) - 1);
      break;
    }
    hand side = shotflat(cur.r());
    std::string text = side.nodetext();
    if (shotchar(text)) {
      top.base = shotflat(cur);
      break;
    }
    const shotsrce& s = source(side, std::move(text));
    spine.push_back({&s, 0, int64_t(s.text.size()) - 1, hand()});
    cur = cur.q();
  }
  top.rest.insert(top.rest.end(), spine.rbegin(), spine.rend());

  struct frame {
    hand acc;
    std::vector<shotwork> rest;
    size_t next;
  };
  std::vector<frame> todo;
  todo.push_back({top.base, std::move(top.rest), 0});
  for (;;) {
    frame& f = todo.back();
    if (f.next == f.rest.size()) {
      hand v = f.acc;
      todo.pop_back();
      if (todo.empty()) return v;
      todo.back().acc = todo.back().acc(v);
      continue;
    }
    shotwork w = f.rest[f.next++];
    if (!w.src) {
      f.acc = f.acc(w.done);
      continue;
    }
    shotplan plan = shotplot(*w.src, w.from, w.to);
    if (plan.rest.empty())
      f.acc = f.acc(plan.base);
    else
      todo.push_back({plan.base, std::move(plan.rest), 0});
  }
}

std::string shotstrn(hand p) {
  shotmust(p);
  return shotfoldrun<std::string>(
      p, [] { return std::string(); },
      [](const std::string& a, const std::string& b) { return nestpbig(a, b); });
}
