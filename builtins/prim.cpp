#include "builtins/prim.h"

#include <vector>

#include "builtins/arth.h"
#include "builtins/cast.h"
#include "builtins/cmpr.h"
#include "builtins/code.h"
#include "builtins/edit.h"
#include "builtins/kind.h"
#include "builtins/pick.h"
#include "builtins/twig.h"
#include "builtins/view.h"

void primjoin(primmap& m, const primrow* rows, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    m.insert_or_assign(rows[i].name, primslot{rows[i].arit, rows[i].func});
  }
}

namespace {

struct primfamy {
  const primrow* rows;
  size_t count;
};

// The families linked from the folders above.
std::vector<primfamy>& primmore() {
  static std::vector<primfamy> more;
  return more;
}

primmap& primroom() {
  static primmap table;
  return table;
}

// Each family of this folder hands its row table over here, one line a
// family, as in `primjoin(m, arthrows);`; then come the linked ones.
void primfill(primmap& m) {
  primjoin(m, arthrows);
  primjoin(m, cmprrows);
  primjoin(m, kindrows);
  primjoin(m, viewrows);
  primjoin(m, twigrows);
  primjoin(m, pickrows);
  primjoin(m, editrows);
  primjoin(m, castrows);
  primjoin(m, coderows);
  for (const primfamy& f : primmore()) primjoin(m, f.rows, f.count);
}

}  // namespace

void primlink(const primrow* rows, size_t count) {
  for (const primfamy& f : primmore())
    if (f.rows == rows) return;
  primmore().push_back({rows, count});
  primroom().clear();
}

primmap& primtabl() {
  primmap& table = primroom();
  if (table.empty()) primfill(table);
  return table;
}
