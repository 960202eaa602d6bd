// path: slash-separated paths turned into their components in reverse order,
// from the absolute form ("/a/b/c") to the relative one ("c/b/a") and back.
// The text "." stands for itself in both forms; components may be empty.
#pragma once

#include <string>

// "." gives "."; otherwise u begins with "/" (asserts "u.size()" and
// "u[0]=='/'") and the result is its components in reverse order, joined by
// "/": "/a/b/c" gives "c/b/a".
std::string pathabsr(const std::string& u);
// "." gives "."; otherwise the components of u in reverse order, each after a
// "/", except that a last component "." comes first as "." alone: "a/b/c"
// gives "/c/b/a", "a/." gives "./a".
std::string pathrelr(const std::string& u);
