/*
 * Pairs the brackets of a text in one pass with two stacks, storing each mate as a relative
 * distance, so a piece needs only a shifted pointer into the same table.
 */
#include "reader/span.h"

#include "host/must.h"

span spanmake(std::string_view text, std::vector<int64_t>& gaps) {
  int64_t n = int64_t(text.size());
  gaps.assign(text.size(), 0);
  std::vector<int64_t> squares, groups;
  for (int64_t i = 0; i < n; ++i) {
    char c = text[i];
    if (!squares.empty() || c == '[') {
      if (c == '[') {
        squares.push_back(i);
      } else if (c == ']') {
        // The stack cannot be empty here: a "]" gets this far only while a "[" is open.
        int64_t j = squares.back();
        squares.pop_back();
        gaps[j] = i - j;
        gaps[i] = j - i;
      }
    } else if (c == '(' || c == '{') {
      groups.push_back(i);
    } else if ((c == ')' || c == '}') && !groups.empty()) {
      int64_t j = groups.back();
      groups.pop_back();
      gaps[j] = i - j;
      gaps[i] = j - i;
    }
  }
  return span{text, gaps.data()};
}

int64_t spansize(const span& t) { return int64_t(t.text.size()); }

span spanpart(const span& t, int64_t a, int64_t b) {
  MUST(a >= 0 && a <= b && b <= spansize(t));
  return span{t.text.substr(a, b - a), t.gaps + a};
}

int64_t spanmate(const span& t, int64_t i) {
  MUSTSAY(i >= 0, "init>=0");
  MUSTSAY(i < spansize(t), "init<hero.size()");
  // In "a(b)" the gaps are 0, 2, 0, -2; in its piece "b)" the ")" at 1 gives -1, outside the
  // piece, so 1 is returned.
  int64_t j = i + t.gaps[i];
  return j >= 0 && j < spansize(t) ? j : i;
}

int64_t spanskip(const span& t, int64_t i) {
  int64_t j = spanmate(t, i);
  return j > i ? j : i;
}
