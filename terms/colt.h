// colt: editing, classifying and substituting cold trees (see terms/call.h
// for the form). K and J below are the leaves "K" and "J"; a J pair is the
// tree ((J a) b), its components a and b.
#pragma once

#include <string>

char* coltleft(char* u);                // the left child; asserts "callsane(u)"
char* coltrite(char* u);                // the right child; asserts "callsane(u)"
// Put t in place of one of u's children and free the child it replaces,
// unless that is t itself; answer u. Assert "callsane(u)".
char* coltsetl(char* u, char* t);       // the left child
char* coltsetr(char* u, char* t);       // the right child
// A new leaf holding a heap copy of u; an empty text (or null) would read as
// a call, so it fails the assertion "u[0]".
char* coltleaf(const char* u);
// A new leaf of s up to its first NUL byte; nothing before it fails "u[0]".
char* coltstrg(std::string s);
char* coltcopy(char* u);                // a deep copy; null for null
void coltfree(char* u);                 // frees the whole tree; nothing for null
void coltnode(char* u);                 // deletes the record alone, its children untouched; asserts "o->p==0"

bool coltiskk(char* u);                 // u is the leaf K
bool coltkval(char* u);                 // the same
bool coltjpar(char* u);                 // u is a J pair
bool coltjkkk(char* u);                 // u is ((J K) K)
bool coltjkjk(char* u);                 // u is ((J K) ((J K) K))
bool coltjjkk(char* u);                 // u is ((J ((J K) K)) K)
// u is a J pair whose components are two different shapes among K,
// ((J K) K), ((J K) ((J K) K)) and ((J ((J K) K)) K), one of them at least
// one of the last two.
bool coltpair(char* u);
// 'u' for a lambda ((L v) b), L a leaf beginning with a backslash; 'i' for a
// let (((B v) e) b), B a leaf beginning with "{"; 'o' for anything else.
char coltkind(char* u);
// Every free leaf of u whose text is x becomes its own copy of v, in place:
// a lambda binding x and the body of a let binding x are not entered, the
// binder parts are never entered. Answers the changed tree (a fresh copy of
// v when u itself is such a leaf, u being freed). x must be a bare name
// (assertion "nudesane(nude)"). v itself is never put into the tree.
char* coltsubs(char* u, char* v, std::string x);

// Joining two cold trees into a counted term is not available: each of these
// ends the process with the fatal report "coltjoin" (the chains stop at their
// first join), "coltarit" or "coltlisp".
[[noreturn]] void coltjoin(char* g, char* a);
[[noreturn]] void coltcall(char* g, char* a);
[[noreturn]] void coltunar(char* g, char* a);
[[noreturn]] void coltbina(char* g, char* a, char* b);
[[noreturn]] void colttern(char* g, char* a, char* b, char* c);
[[noreturn]] void coltquat(char* g, char* a, char* b, char* c, char* d);
[[noreturn]] void coltquin(char* g, char* a, char* b, char* c, char* d, char* e);
[[noreturn]] void coltarit(char* u);
[[noreturn]] std::string coltlisp(char* u);
