// Terms: constructors. (The term analysis joins this module.)
#pragma once

#include <string>

#include "terms/hand.h"

hand selfpair(hand l, hand r);
hand selfstrg(std::string text);
hand selfcstr(const char* text);
hand selfunar(hand g, hand a);
hand selfbina(hand g, hand a, hand b);
hand selftern(hand g, hand a, hand b, hand c);
hand selfquat(hand g, hand a, hand b, hand c, hand d);
