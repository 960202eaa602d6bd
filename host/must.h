// The project's one assertion: always on (independent of NDEBUG), reports the
// expression text it is given and ends the process abnormally. Nothing with a
// side effect is ever written inside the condition.
#pragma once

[[noreturn]] void mustfail(const char* text, const char* file, int line);

#define MUST(cond, text)                                  \
  do {                                                    \
    if (!(cond)) mustfail((text), __FILE__, __LINE__);    \
  } while (0)
