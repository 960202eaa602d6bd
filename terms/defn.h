// Definition texts of the form name, backslash, body.
#pragma once

#include <string>

std::string defnname(const std::string& text);  // the name of "name\body"; "" when the text has no such head
std::string defnbody(const std::string& text);  // the text after that backslash; "" when there is none
bool defnsome(const std::string& text);  // the text has such a head
