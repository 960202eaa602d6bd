// phys: the size of this machine's physical memory, the bound on what one
// value can hold.
#pragma once

#include <cstdint>

// Bytes of physical memory; 0 when the platform cannot tell.
uint64_t physsize();
