// The rule table: the predefined definitions of the combinators A to Z, the
// lambda form, the let form and the operator characters, written in the
// program syntax itself. Reset reads it like a program's definitions.
#pragma once

// The 551-byte text: a comma, then the 50 entries separated by commas.
const char* cowsrule();
