// Text positions as the reader's error texts write them: five base digits,
// most significant first; 2^30 stands for no position and is written "!!!!!".
#pragma once

#include <cstdint>
#include <string>

#include "host/lims.h"

// No position: the bound of all positions.
constexpr int64_t SITENONE = LIMSSITE;

bool sitesane(int64_t u);  // 0 <= u <= 2^30
bool sitemust(int64_t u);  // asserts "sitesane(u)"; true
// The five digits of u. A position beyond 2^30 cannot be written in five
// digits and is written "!!!!!" like no position at all.
std::string sitetext(int64_t u);
