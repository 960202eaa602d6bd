// Error records: every stage of the pipeline (the reader's bracket check, the
// loader, the checker, the run) hands one back, and the driver alone turns an
// error record into its report.
#pragma once

#include <cstdint>
#include <string>

// One error record, or none.
struct note {
  std::string name;       // the definition or name the error is about; empty when none
  int64_t posn = -1;      // byte position in the program text plus the loader's offset; -1 none
  std::string type = "Empty";  // five letters; "Empty" means no error
  std::string mess;       // the message, possibly of several lines
};

// An error record of the given type and message about the given name, at the
// given position (-1: none).
note notemake(std::string name, std::string type, std::string mess, int64_t posn = -1);
// The record holds no error: its type is "Empty", as a default note's is.
bool noteokay(const note& e);

// The report text: "No errors." for "Empty", else the lines "Error.", " Type: ",
// " Name: " (when there is a name), the message and the closing "\/". The
// position is never shown.
std::string notetext(note e);
