#include "bytes/quiz.h"

#include "host/must.h"

bool quizsane(unsigned char u) {
  return u >= 0x21 && u <= 0x7E && u != ',' && u != '[' && u != ']' && u != '_';
}

void quizmust(unsigned char u) { MUST(quizsane(u)); }

int64_t quizvalu(unsigned char u) {
  quizmust(u);
  if (u >= 'a' && u <= 'z') u = u - 'a' + 'A';
  int64_t k = 0;
  while (quizdigs[k] != char(u)) k++;  // every quiz character but a to z is a digit
  return k;
}
