// cold: cold trees as a whole (see terms/call.h for the form): building
// applications, leaves, deep copies, freeing and the text form.
#pragma once

#include <string>

bool coldsane(char* u);                    // any pointer is a cold tree: always true
void coldmust(char* u);                    // asserts "coldsane(u)"
char* coldmake(char* l, char* r);          // a new call of l and r, both moved in
char* coldpair(char* l, char* r);          // the same
char* coldunar(char* g, char* a);          // (g a), the same
char* coldbina(char* g, char* a, char* b);                    // ((g a) b)
char* coldtern(char* g, char* a, char* b, char* c);           // (((g a) b) c)
char* coldquat(char* g, char* a, char* b, char* c, char* d);  // ((((g a) b) c) d)
char* coldquin(char* g, char* a, char* b, char* c, char* d, char* e);  // (((((g a) b) c) d) e)
char* coldleft(char* u);                   // the left child; asserts "callsane(u)"
char* coldrite(char* u);                   // the right child; asserts "callsane(u)"
// A new leaf holding a heap copy of u; null for null. An empty text would
// read as a call, so it fails the assertion "u[0]".
char* coldleaf(const char* u);
char* coldcopy(char* u);                   // a deep copy; null for null
void coldfree(char* u);                    // frees the whole tree; nothing for null
// The text form: a leaf is its text; a call is its left child's text, put in
// parentheses unless it begins with "(", without its last byte, then a blank,
// the right child's text and ")". So ((g a) b) is "(g a b)" and (g (a b)) is
// "(g (a b))". A null tree anywhere fails the assertion "callsane(u)".
std::string coldtext(char* u);
