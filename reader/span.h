// A piece of one text that the reader is reading, held as a view: the bytes
// stay in the caller's text, and the bracket mates of the whole text are
// computed once, so that cutting a piece, taking a piece of a piece and
// jumping over a group never copy or rescan the text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// A view of part of a text, with its bracket mates.
struct span {
  std::string_view text;
  // gaps[i]: distance from byte i to the bracket that matches it; 0 for a
  // byte that is no bracket or has no mate. Points into the table of the
  // whole text, shifted with the piece.
  const int64_t* gaps;
};

// The span of a whole text; gaps receives its mate table, which must outlive
// every span taken from it (as must the text). Mates are paired as the
// reader's bracket matcher pairs them: inside a square-bracket literal only
// "[" and "]" count; elsewhere "(" and "{" open and ")" and "}" close alike.
span spanmake(std::string_view text, std::vector<int64_t>& gaps);

int64_t spansize(const span& t);  // the byte count of t
// Bytes a to b - 1 of t; asserts 0 <= a <= b <= size.
span spanpart(const span& t, int64_t a, int64_t b);
// The index of the bracket that matches the one at i; i itself when the byte
// there is no bracket or its mate lies outside t.
int64_t spanmate(const span& t, int64_t i);
// The last index of the group that begins at i: its mate when that lies
// after i, else i (so that a scan always moves forward).
int64_t spanskip(const span& t, int64_t i);
