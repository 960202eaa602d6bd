/*
 * Renders an error record as report text, line by line, skipping an empty name.
 */
#include "engine/note.h"

std::string notetext(note e) {
  if (e.type == "Empty") return "No errors.\n";
  std::string text = "Error.\n Type: " + e.type + "\n";
  if (!e.name.empty()) text += " Name: " + e.name + "\n";
  text += e.mess + "\n";
  text += "\\/\n";
  return text;
}
