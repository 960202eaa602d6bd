/*
 * Maps separators to numbers by a switch without default, so other bytes reach bothfail.
 */
#include "bytes/grss.h"

#include "host/both.h"

unsigned char grssrule(char c) {
  switch (c) {
    case ' ':
    case '.':
      return 0;
    case ',':
      return 1;
    case ':':
      return 2;
    case ';':
      return 3;
  }
  bothfail("grssrule");
}
