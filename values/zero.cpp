/*
 * Hands out one shared heap handle, whose destructor does not run at exit.
 */
#include "values/zero.h"

hand* zeroleaf() {
  static hand* z = new hand("0");
  return z;
}
