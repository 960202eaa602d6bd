// Entry point of the interpreter: velk file arg0 arg1 arg2 ...
#include "engine/driv.h"

int main(int argu, char** argv) { return drivmain(argu, argv, progmach::best); }
