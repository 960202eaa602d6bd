#include "values/list.h"

#include <string>
#include <vector>

#include "terms/care.h"
#include "terms/node.h"
#include "values/octs.h"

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
      if (!octspair(x, 'J')) return hand("Z");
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
