// velkref: velk with the reference machine for every run, the oracle that the
// differential tests compare velk with.
#include "engine/driv.h"

int main(int argu, char** argv) { return drivmain(argu, argv, progmach::refr); }
