#include "terms/self.h"

#include <string>
#include <utility>
#include <vector>

#include "bytes/alow.h"
#include "bytes/chex.h"
#include "bytes/cite.h"
#include "terms/adgt.h"
#include "bytes/line.h"
#include "host/fuel.h"
#include "host/lims.h"
#include "terms/care.h"

bool selflone(unsigned char c) {
  if (c == 0) return false;
  if (c < 0x20 || c >= 0x7F) return true;
  if (c >= 'A' && c <= 'Z') return true;
  return citelist(static_cast<char>(c));
}

// ---------------------------------------------------------------------------
// Printers. An application (l r) joins the texts L and R of its parts by what
// they begin and end with, so printing runs in two passes over the term:
// the first walks it children first and notes, for every subterm in the
// order of a left-to-right walk, the few bytes of its text that the joins
// look at and the join it takes; the second walks it again in that order and
// writes the text out. Both passes use explicit stacks, and the text is
// written once, so a deep or long term costs time linear in its text.

namespace {

enum selfprnt { SELFTEXT, SELFSHOW, SELFHEXA };

// What the joins need of a printed text, and the join that made it.
struct selfedge {
  char first;
  char last;
  bool lone;   // exactly one byte
  bool empt;   // exactly "()"
  char join;   // 0 leaf, 1 juxtaposed, 2 wrapped, 3 list extended
};

std::string selfleaftext(const hand& p) {
  char t = p.t();
  if (t == '(' || t == ' ' || t == 0 || t == ')' || t == ']') return "()";
  return linenuls(p.nodetext());
}

// The display of a "[" leaf: printable bytes as they are, others by their
// character names, nothing at all beyond 999 bytes.
std::string selfshowshot(const hand& p) {
  uint64_t wide = nodewide(p.n);
  // A cached 1 marks a text too long to cache, far beyond 999 bytes.
  if (wide < 2 || wide > LIMSSHOW) return "()";
  std::string text = linenuls(p.nodetext());
  std::string out;
  const cardmap& card = caremapc();
  for (char c : text) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b <= 0x7E) {
      out += c;
    } else {
      auto it = card.find(std::string(1, c));
      if (it != card.end()) out += it->second;
    }
    if (out.size() > LIMSSHOW) return "()";
  }
  return out;
}

std::string selfleafshow(const hand& p) {
  char t = p.t();
  unsigned char b = static_cast<unsigned char>(t);
  if (t == '(' || t == ' ' || t == 0 || t == ')' || t == ']') return "()";
  if (b < 0x20 || b > 0x7E) return "()";
  if (t == '[') return selfshowshot(p);
  return p.nodetext();
}

std::string selfleafhexa(const hand& p) {
  if (p.t() == 0) return "()";
  std::string text = p.nodetext();
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    unsigned char b = static_cast<unsigned char>(c);
    out += chexchar(b >> 4);
    out += chexchar(b & 15);
  }
  return out;
}

std::string selfleafprnt(const hand& p, selfprnt kind) {
  if (kind == SELFTEXT) return selfleaftext(p);
  if (kind == SELFSHOW) return selfleafshow(p);
  return selfleafhexa(p);
}

selfedge selfedgeleaf(const std::string& text) {
  return selfedge{text[0], text.back(), text.size() == 1, text == "()", 0};
}

selfedge selfedgepair(const selfedge& l, const selfedge& r, selfprnt kind) {
  if (kind == SELFHEXA) {
    if (l.first != '(' || l.empt) return selfedge{'(', ')', false, false, 2};
    return selfedge{'(', ')', false, false, 3};
  }
  if (l.first != '(' && selflone(static_cast<unsigned char>(l.last)) &&
      ((r.lone && selflone(static_cast<unsigned char>(r.first))) || alowtest(r.first) || adgtsane(r.first)))
    return selfedge{l.first, r.last, false, false, 1};
  if (l.first != '(' || l.empt) return selfedge{'(', ')', false, false, 2};
  return selfedge{'(', ')', false, false, 3};
}

std::string selfprint(const hand& p, selfprnt kind) {
  // Pass 1: edges[i] belongs to the i-th subterm of a walk that visits a
  // term, then its function part's subterms, then its argument's.
  std::vector<selfedge> edges;
  struct frame {
    const node* u;
    size_t at;     // own place in edges
    size_t rght;   // place of the argument, once it is entered
    int stage;
  };
  std::vector<frame> todo;
  auto enter = [&](const node* u) {
    size_t at = edges.size();
    if (nodegetu(u)) {
      edges.push_back(selfedgeleaf(selfleafprnt(hand(const_cast<node*>(u)), kind)));
    } else {
      edges.push_back(selfedge{});
      todo.push_back(frame{u, at, 0, 0});
    }
  };
  enter(p.n);
  while (!todo.empty()) {
    // A display costs a step a node of the budget (host/fuel.h).
    if (!fuelburn()) return "()";
    frame& f = todo.back();
    if (f.stage == 0) {
      f.stage = 1;
      enter(nodeleft(f.u));
    } else if (f.stage == 1) {
      f.stage = 2;
      f.rght = edges.size();
      enter(noderght(f.u));
    } else {
      edges[f.at] = selfedgepair(edges[f.at + 1], edges[f.rght], kind);
      todo.pop_back();
    }
  }
  // Pass 2: the same walk, writing.
  enum { NODE, OPEN, GAP, SHUT, TRIM };
  std::vector<std::pair<const node*, int>> work{{p.n, NODE}};
  std::string out;
  size_t next = 0;
  while (!work.empty()) {
    auto [u, op] = work.back();
    work.pop_back();
    switch (op) {
      case OPEN: out += '('; break;
      case GAP: out += ' '; break;
      case SHUT: out += ')'; break;
      case TRIM: out.pop_back(); break;
      default: {
        const selfedge& e = edges[next++];
        if (e.join == 0) {
          out += selfleafprnt(hand(const_cast<node*>(u)), kind);
        } else if (e.join == 1) {
          work.push_back({noderght(u), NODE});
          work.push_back({nodeleft(u), NODE});
        } else {
          work.push_back({nullptr, SHUT});
          work.push_back({noderght(u), NODE});
          work.push_back({nullptr, GAP});
          if (e.join == 3) work.push_back({nullptr, TRIM});
          work.push_back({nodeleft(u), NODE});
          if (e.join == 2) work.push_back({nullptr, OPEN});
        }
      }
    }
  }
  return out;
}

}  // namespace

std::string selftext(hand p) { return selfprint(p, SELFTEXT); }

std::string selfshow(hand p) { return selfprint(p, SELFSHOW); }

std::string selfhexa(hand p) { return selfprint(p, SELFHEXA); }
