#include "terms/self.h"

hand selfpair(hand l, hand r) { return hand(nodepair(l.n, r.n)); }

hand selfstrg(std::string text) { return hand(nodestrg(std::move(text))); }

hand selfcstr(const char* text) { return hand(nodecstr(text)); }

hand selfunar(hand g, hand a) { return handcalb(g, a); }

hand selfbina(hand g, hand a, hand b) { return g(a, b); }

hand selftern(hand g, hand a, hand b, hand c) { return g(a, b, c); }

hand selfquat(hand g, hand a, hand b, hand c, hand d) { return g(a, b, c, d); }
