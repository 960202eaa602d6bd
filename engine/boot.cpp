#include "engine/boot.h"

#include <new>

#include "builtins/prim.h"
#include "cbind/date.h"
#include "cbind/fail.h"
#include "cbind/flow.h"
#include "cbind/fold.h"
#include "cbind/heap.h"
#include "cbind/math.h"
#include "cbind/proc.h"
#include "cbind/rune.h"
#include "cbind/sock.h"
#include "cbind/wait.h"
#include "cbind/yarn.h"
#include "engine/eval.h"
#include "host/phys.h"
#include "terms/both.h"

void bootinit() {
  bothinit();
  // An allocation that fails ends the run with the out-of-memory line, never
  // through an exception nobody catches.
  std::set_new_handler(physgone);
  bothhook(evalsign);
  // The builtin families of the folders above builtins/ join the registry
  // here, one line a family, as in `primlink(filerows);`.
  primlink(mathrows);
  primlink(runerows);
  primlink(heaprows);
  primlink(procrows);
  primlink(yarnrows);
  primlink(daterows);
  primlink(failrows);
  primlink(flowrows);
  primlink(foldrows);
  primlink(sockrows);
  primlink(waitrows);
}
