// Closing brackets: ")", "]" and "}".
#pragma once

bool fallsane(char u);
void fallmust(char u);
