// lims: the limits of the system, each with the reason it has that value.
// The fields of the node header and their bounds are in terms/node.h.
#pragma once

#include <cstddef>
#include <cstdint>

// A report names a display text of at most 56 bytes whole; a longer one is
// cut to its first 53 bytes and "...", 56 bytes again, so a name line stays
// short whatever the value.
constexpr size_t LIMSCLIP = 56;
constexpr size_t LIMSCLIPHEAD = 53;  // the bytes kept of a longer one

// A definition takes at most ten parameters ("Arity" beyond): the arity field
// of a node holds no more than 11, and 11 marks a local variable.
constexpr int64_t LIMSARIT = 10;

// Binder keys are the single letters a to z, so the names one definition's
// binders are renamed to number at most 26 ("Place" beyond).
constexpr int64_t LIMSLETR = 26;

// Level numbers up to 999 count up plainly; above 999 they run round in the
// 24 numbers 1000 to 1023, so that a level always fits in ten bits.
constexpr uint64_t LIMSLEVL = 999;
constexpr uint64_t LIMSLEVLWRAP = 24;  // the numbers a level above 999 runs round in

// The signal table has one slot for each of the signals 0 to 31.
constexpr int32_t LIMSSIGS = 32;

// Positions in the program text are written in five base digits (64^5 is
// 2^30); 2^30 itself stands for no position, and beyond it is "!!!!!".
constexpr int64_t LIMSSITE = int64_t(1) << 30;

// A result display shows "[" leaves of at most 999 bytes, before and after
// the character names are put in; a longer one shows as "()".
constexpr size_t LIMSSHOW = 999;

// The character names are the trees numbered 145 to 400 (145 + the byte's
// place in the byte order): every element of such a tree is a tree numbered
// below 20, so no element of a name is itself a name.
constexpr uint64_t LIMSNAME = 145;

// A file is read in chunks of 4095 bytes, the buffer the reading loop keeps.
constexpr size_t LIMSREAD = 4095;

// A pattern of the shift-and matcher holds at most 63 bytes: its state is one
// 64-bit word whose bit 0 is always set, so bit 63 is the last that can stand
// for a whole occurrence. The texts of a length-prefixed record keep to the
// same bound, which also keeps their length bytes printable.
constexpr size_t LIMSTERM = 63;

// A builtin's result below 16 MiB is made without asking the system what the
// process may still allocate (reading /proc costs more than making it); if it
// fails all the same, the run ends with the out-of-memory line.
constexpr uint64_t LIMSASKS = uint64_t(1) << 24;

// The fuzzing build gives one value at most 16 MiB (what a builtin makes
// without asking, LIMSASKS), so that a guarded size answers "Z" long before
// the fuzzer's own memory limit or its patience: a number of that size takes
// seconds to convert under the sanitizers.
constexpr uint64_t LIMSFUZZ = LIMSASKS;
