// file: the interpreter's own file reading and appending, and a few path and
// file-status tests. Paths end at their first NUL byte.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "host/stat.h"

// Reads the whole file into text, byte for byte (NUL bytes and carriage
// returns kept), in chunks of at most 4095 bytes. Returns true only when the
// file was opened, read to its end and closed; a file that cannot be opened,
// a read error (a directory, an unreadable device) or a failed close gives
// false, and text then holds only what was read before the failure. The
// driver must not run a program read with false.
bool fileread(const std::string& path, std::string& text);
// The same for a file already open: reads f to its end and closes it. A pipe,
// a FIFO or /dev/stdin is read once, from the one descriptor opened.
bool filegulp(std::FILE* f, std::string& text);

// Appends all bytes of text to the file, creating it with mode 0600 when
// absent. The file is opened without following a symbolic link and without
// blocking, and written only when it is a regular file of the effective user
// with one link. Every failure (open, status, a write that makes no progress,
// close) ends the operation quietly.
void fileappd(const std::string& path, const std::string& text);
// The same, replacing the file's content with text.
void filewrit(const std::string& path, const std::string& text);

int32_t filestat(const std::string& path, statrecd* r);  // 0 on success, -1 on failure
bool filehave(const std::string& path);                  // the status call succeeds
bool filedire(const std::string& path);                  // ... and it is a directory
bool filenorm(const std::string& path);                  // ... and it is a regular file
std::string filedirn(const std::string& path);           // up to and including the last "/"
[[noreturn]] void filetodo(const std::string& u);        // a placeholder: ends the process
bool fileline(const std::string& u);                     // no newline, "[" or "]"
