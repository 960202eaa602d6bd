// fuel: the budget of the fuzzing build (VELK_FUZZ). Both machines spend a
// step of it for each step they take, and the work that one step can make
// large (a string's list form, the display of a result) spends it too, so
// that every run ends soon; a run whose budget ran out answers what it has
// and fuelgone says so. In every other build there is no budget: fuelburn
// is always true and costs nothing.
#pragma once

#include <cstdint>

#ifdef VELK_FUZZ
// Gives what runs next `steps` steps in all.
void fuelfill(int64_t steps);
// Spends one step: false once the budget is spent.
bool fuelburn();
// Spends n steps at once: false once the budget is spent.
bool fuelcost(uint64_t n);
// The budget ran out since it was last filled.
bool fuelgone();
#else
inline constexpr bool fuelburn() { return true; }
#endif
