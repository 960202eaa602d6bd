// The project's one assertion: always on (independent of NDEBUG), reports the
// expression text and ends the process abnormally. Nothing with a side effect
// is ever written inside the condition.
//
//   MUST(cond)            reports the condition as written in the code
//   MUSTSAY(cond, text)   reports the given text instead, where the report's
//                         wording is fixed and differs from the code
#pragma once

// Writes the failed assertion's text and where it stands, then aborts.
[[noreturn]] void mustfail(const char* text, const char* file, int line);

#define MUSTSAY(cond, text)                               \
  do {                                                    \
    if (!(cond)) mustfail((text), __FILE__, __LINE__);    \
  } while (0)

#define MUST(cond) MUSTSAY(cond, #cond)
