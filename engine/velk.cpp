// Entry point of the interpreter.
#include <cstdio>

#include "terms/both.h"

int main(int argc, char** argv) {
  bothinit();
  (void)argv;
  if (argc < 2) {
    std::fputs("Error.\n Type: Usage\nUsage: velk file arg0 arg1 arg2 ...\n\\/\n", stderr);
    return 1;
  }
  return 0;
}
