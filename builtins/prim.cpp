#include "builtins/prim.h"

#include "builtins/arth.h"
#include "builtins/cmpr.h"
#include "builtins/view.h"

void primjoin(primmap& m, const primrow* rows, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    m.insert_or_assign(rows[i].name, primslot{rows[i].arit, rows[i].func});
  }
}

namespace {

// Each family of builtins hands its row table over here, one line a family,
// as in `primjoin(m, arthrows);`.
void primfill(primmap& m) {
  primjoin(m, arthrows);
  primjoin(m, cmprrows);
  primjoin(m, viewrows);
}

}  // namespace

primmap& primtabl() {
  static primmap table;
  if (table.empty()) primfill(table);
  return table;
}
