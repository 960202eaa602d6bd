// Cold trees for tests, written in a small notation: "(a b c)" is ((a b) c),
// "." is the null tree, and a leaf is a run of bytes other than blanks and
// parentheses.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "terms/call.h"
#include "terms/cold.h"

inline char* coldread(const std::string& s, size_t& i) {
  while (s[i] == ' ') ++i;
  if (s[i] == '(') {
    ++i;
    char* t = coldread(s, i);
    while (s[i] == ' ') ++i;
    while (s[i] != ')') {
      t = callmake(t, coldread(s, i));
      while (s[i] == ' ') ++i;
    }
    ++i;
    return t;
  }
  size_t j = i;
  while (j < s.size() && s[j] != ' ' && s[j] != '(' && s[j] != ')') ++j;
  std::string leaf = s.substr(i, j - i);
  i = j;
  return leaf == "." ? nullptr : coldleaf(leaf.c_str());
}

inline char* coldread(const std::string& s) {
  size_t i = 0;
  return coldread(s, i);
}

// Every heap block of the tree: records and leaves.
inline std::vector<const void*> coldblocks(char* u) {
  std::vector<const void*> out;
  std::vector<char*> work{u};
  while (!work.empty()) {
    char* t = work.back();
    work.pop_back();
    if (!t) continue;
    out.push_back(t);
    if (callsane(t)) {
      work.push_back(callleft(t));
      work.push_back(callrite(t));
    }
  }
  return out;
}
