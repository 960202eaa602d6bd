// Definition texts of the form name, backslash, body.
#pragma once

#include <string>

std::string defnname(const std::string& text);
std::string defnbody(const std::string& text);
bool defnsome(const std::string& text);
