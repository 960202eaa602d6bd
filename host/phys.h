// phys: the memory this process may have, the bound on what one value can
// hold, and the end of a run when memory has run out all the same.
#pragma once

#include <cstdint>

// Bytes of physical memory; 0 when the platform cannot tell.
uint64_t physsize();

// Bytes the process may still allocate: the least of physical memory and of
// what its address-space and data limits leave beside what it has mapped
// already. UINT64_MAX when nothing is known to bound it. (The fuzzing build,
// VELK_FUZZ, never answers more than LIMSFUZZ.)
uint64_t physroom();

// Ends the run on an allocation that failed: "velk: out of memory" and a
// newline on standard error, the program's streams flushed, and the status
// of an error, 1. Nothing else runs on the way out (a destructor might want
// memory). Installed as the allocator's new-handler at start-up.
[[noreturn]] void physgone();
