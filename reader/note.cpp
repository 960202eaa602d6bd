/*
 * Builds error records and turns them into report text, the type "Empty" alone meaning success.
 */
#include "reader/note.h"

#include <utility>

note notemake(std::string name, std::string type, std::string mess, int64_t posn) {
  // The initialisers follow the struct's field order, which is not the parameter order.
  return note{std::move(name), posn, std::move(type), std::move(mess)};
}

bool noteokay(const note& e) { return e.type == "Empty"; }

std::string notetext(note e) {
  if (noteokay(e)) return "No errors.\n";
  std::string text = "Error.\n Type: " + e.type + "\n";
  if (!e.name.empty()) text += " Name: " + e.name + "\n";
  text += e.mess + "\n";
  text += "\\/\n";
  return text;
}
