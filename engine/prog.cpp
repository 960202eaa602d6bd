#include "engine/prog.h"

std::string progclip(std::string text) {
  if (text.size() <= 56) return text;
  return text.substr(0, 53) + "...";
}
