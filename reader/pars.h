// The reader: program text to terms. The tidy pass normalises layout, the
// bracket and comma check finds the two syntax errors ("Match", "Comma"), and
// the twelve-level operator grammar reads a checked, tidied text (or any
// piece of one) into a term; once the check has passed, reading never fails.
//
// The grammar works on spans, views of one text with its bracket mates
// (reader/span.h), and never recurses natively into a bracket group: groups,
// call-list arguments and wings are read from an explicit work list, so a
// program nested 100,000 levels deep reads under the default stack.
//
// One file a job: parstidy.cpp the tidy pass, parschek.cpp the bracket mates
// and the check, parscuts.cpp the top-level cuts, parsexpr.cpp the grammar.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reader/bust.h"
#include "reader/note.h"
#include "reader/span.h"
#include "terms/hand.h"

// The index of the bracket that matches the one at init (the reader's cuts
// and checks, and the builtins that scan texts, jump over groups with it).
int64_t parsmate(std::string_view hero, int64_t init);

// Tidy pass: the text trimmed, each run of blanks and newlines made one
// blank, one newline or nothing, square-bracket literals copied nearly
// unchanged. Every "[" outside a literal must have its "]".
std::string parstidy(std::string_view text);
// The text without the blanks and newlines at its start and end.
std::string parstrim(std::string_view text);

// Bracket and comma check: a note without error when the text passes; else
// the first error, of type "Match" or "Comma", at its position offset + index,
// its message the kind, "[", the position's five digits, "]" and the words.
note parschek(std::string_view text, int64_t offset);
bool parstest(std::string_view text);  // the check passes at offset 0

// Top-level cuts: the positions of the bytes of a NUL-terminated set that
// lie outside every bracket group; and the first one at or after start
// (-1 when none).
bust parscuts(const span& t, const char* set);                             // the cuts of a span
bust parscuts(std::string_view text, const char* set);                     // ... of a plain text
int64_t parsfind(int64_t start, const span& t, const char* set);           // the first cut from start
int64_t parsfind(int64_t start, std::string_view text, const char* set);   // ... of a plain text
// First, then the elements of rest.
std::vector<std::string> parscons(std::string first, std::vector<std::string> rest);

// The grammar, level 1 (loosest) to 12 (juxtaposition). An empty operand
// reads as the leaf "}".
hand parsexpr(const span& t);
hand parsexpr(std::string_view text);
hand parsline(const span& t);
hand parslogi(const span& t);
hand parscomp(const span& t);
hand parsappl(const span& t);
hand parsaddi(const span& t);
hand parsmult(const span& t);
hand parspowr(const span& t);
hand parspost(const span& t);
hand parspref(const span& t);
hand parsembd(const span& t);
hand parsopnd(const span& t);
hand parsjuxt(const span& t);
// The contents of a wing: its comma-separated parts, ((, ((, a) b)) c).
hand parscoma(const span& t);

// Items and atoms.
hand parsitem(const span& t);
hand parsnumb(const span& t);
hand parsname(const span& t);
hand parsatom(const span& t);
hand parsquot(const span& t);
hand parslone(const span& t);
