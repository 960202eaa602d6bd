// both (host part): the fatal report, the one way any layer ends the process
// on a case it treats as impossible. The process-wide tables of this module
// hold terms and live in terms/both.h.
#pragma once

#include <string>

// Writes "QUOBFAIL: " + text + a newline to standard output, flushes it, then
// ends the process through the failed assertion "0".
[[noreturn]] void bothfail(std::string text);
