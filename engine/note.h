// Error records: every stage of the pipeline hands one back, and the driver
// alone turns an error record into its report.
#pragma once

#include <cstdint>
#include <string>

struct note {
  std::string name;       // the definition or name the error is about; empty when none
  int64_t posn = -1;      // byte position in the program text plus the loader's offset; -1 none
  std::string type = "Empty";  // five letters; "Empty" means no error
  std::string mess;       // the message, possibly of several lines
};

// The report text: "No errors." for "Empty", else the lines "Error.", " Type: ",
// " Name: " (when there is a name), the message and the closing "\/". The
// position is never shown.
std::string notetext(note e);
