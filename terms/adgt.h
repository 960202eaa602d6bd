// adgt: decimal digits.
#pragma once

#include <cstdint>

#include "terms/hand.h"

bool adgtsane(char c);     // '0' to '9'
void adgtmust(char c);     // asserts "adgtsane(u)"
int32_t adgtvalu(char c);  // c - '0'
// Small trees of new "J" and "K" leaves, one per digit, in two assignments.
hand adgtcolt(char c);
hand adgtcoli(char c);  // the same digit in the second assignment
