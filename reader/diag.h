// The reader's error texts: kind, the position in square brackets, message.
#pragma once

#include <cstdint>
#include <string>

// Sets out to kind + "[" + sitetext(position) + "]" + message; answers false,
// so that a failing check can return its result directly.
bool diagmake(const std::string& kind, int64_t position, const std::string& message, std::string& out);
