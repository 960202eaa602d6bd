// mask: a replace that can be undone. maskcall replaces every occurrence of w
// in x by t; maskfind records, as a bit sequence (values/bits.h) with one bit
// for each end of an occurrence of t in that result in text order, which
// occurrences are the replacements (1) and which stood there or arose across
// a copy's edge (0); maskfill uses the record to put w back.
#pragma once

#include <string>

// Every occurrence of w in x, from the left and not overlapping, replaced by
// t; an empty w puts t before every byte and once at the end.
std::string maskcall(const std::string& x, const std::string& w, const std::string& t);
// The marks of maskcall(x, w, t): size(x) + 1 ones when w is empty; asserts
// "s" for an empty t when w occurs in x, "termsane(t)" for a t of 64 bytes.
std::string maskfind(const std::string& x, const std::string& w, const std::string& t);
// p with every occurrence of t whose mark in u is 1 replaced by w; for an empty
// t, w inserted before each byte and after the last where u says. Asserts
// "l<n" and "l==n" when u holds too few or too many marks, and
// "cstrsize(p)+1==bitssize(u)" for an empty t.
std::string maskfill(const std::string& p, const std::string& w, const std::string& t,
                     const std::string& u);
