// The reader's error records: the message is the kind, the position in square
// brackets, then the words.
#pragma once

#include <cstdint>
#include <string>

#include "reader/note.h"

// The record of type kind at position, its message kind + "[" +
// sitetext(position) + "]" + words.
note diagmake(const std::string& kind, int64_t position, const std::string& words);
