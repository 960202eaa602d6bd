// The program's way through the process-wide tables: reset, load, and the
// clipping of display texts for error records.
#pragma once

#include <string>

// A display text of at most 56 bytes as it is; a longer one as its first 53
// bytes and "...".
std::string progclip(std::string text);
