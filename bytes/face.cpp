/*
 * Reads a digit's value as its index in the table base.
 */
#include "bytes/face.h"

#include <cstdlib>

#include "host/must.h"
#include "bytes/base.h"

bool facesane(char c) {
  return c == ',' || c == '_' || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         (c >= 'A' && c <= 'Z');
}

void facemust(char c) { MUSTSAY(facesane(c), "facesane(u)"); }

int64_t facebase(char c) {
  // The scan below has no end test, so non-digits must stop here.
  facemust(c);
  int64_t k = 0;
  while (base[k] != c) k++;
  return k;
}

void faceabrt() { std::abort(); }
