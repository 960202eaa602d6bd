// The driver: the whole command-line run of one program, from the arguments
// to the exit status.
#pragma once

#include "engine/prog.h"

// Starts the process, reads the program file named by argv[1], loads, checks
// and runs it on the given machine, writes the one report of a failure on
// standard error and answers the process exit status.
int drivmain(int argu, char** argv, progmach mach);
