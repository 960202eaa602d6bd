// Test helpers for the C bindings: calls of a registered builtin on any
// number of arguments, and integers made from machine words and addresses.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "builtins/prim.h"
#include "builtins/vals.h"
#include "values/ntgr.h"

// The saturated application of the builtin `name` to its arguments. Its
// family must be linked into the registry (primlink), as start-up links it.
inline hand callprim(const char* name, std::initializer_list<hand> args) {
  hand p(name);
  for (const hand& a : args) p = p(a);
  return primtabl().find(name)->second.func(p);
}

inline hand callword(int64_t w) { return ntgrmake(w); }
inline hand calladdr(const void* a) { return ntgrmake(int64_t(reinterpret_cast<uintptr_t>(a))); }
