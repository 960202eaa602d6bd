#include "terms/leaf.h"

#include <vector>

#include "terms/both.h"
#include "terms/self.h"

// An explicit stack keeps deep terms off the native stack: a frame is a node
// and whether its sides are pooled yet; finished sides wait on done.
hand leafpool(hand q) {
  poolmap& pool = bothpool();
  std::vector<std::pair<node*, bool>> todo{{q.n, false}};
  std::vector<hand> done;
  while (!todo.empty()) {
    auto [u, sides] = todo.back();
    if (nodegetu(u)) {
      todo.pop_back();
      hand leaf(u);
      std::string text = leaf.nodetext();
      auto it = pool.find(text);
      if (it != pool.end()) {
        done.push_back(it->second);
      } else {
        pool.emplace(std::move(text), leaf);
        done.push_back(leaf);
      }
    } else if (!sides) {
      todo.back().second = true;
      todo.push_back({nodeleft(u), false});
      todo.push_back({noderght(u), false});
    } else {
      todo.pop_back();
      hand l = done.back();
      done.pop_back();
      hand r = done.back();
      done.pop_back();
      done.push_back(selfpair(l, r));
    }
  }
  return done.back();
}
