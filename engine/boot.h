// boot: the engine's start-up, which the entry point runs first of all: the
// process start-up, then what the folders below receive from the engine
// because they cannot include it: the runner of the signal slots and the
// builtin families of the folders above builtins/.
#pragma once

// Safe to run more than once.
void bootinit();
