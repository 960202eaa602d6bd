// The bracket matcher on which the reader's cuts and the zits scans stand.
#pragma once

#include <cstdint>
#include <string_view>

int64_t parsmate(std::string_view hero, int64_t init);
