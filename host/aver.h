// aver: the C library's own assertion failure, reached without the assert
// macro (which NDEBUG removes): standard output flushed, so that what was
// written to it comes first, then the report on standard error and abort.
#pragma once

// Fails the assertion `text` as if written at line `line` of file `file`.
[[noreturn]] void averfail(const char* text, const char* file, unsigned line);
