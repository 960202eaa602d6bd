// call: the application record of a cold tree. A cold tree is a char pointer
// that is null (no tree), points to a leaf (a cell: a non-empty NUL-terminated
// text in its own heap block) or points to a call record, whose first byte p
// is always 0; that first byte tells the two apart. A call owns its two
// children outright: cold trees have no counts and no sharing, so a tree put
// under a new call is moved there, never copied.
#pragma once

// The application record, made with new and destroyed with delete.
struct call {
  char p = 0;         // always 0: what tells a call from a leaf
  char* l = nullptr;  // left child, the function part (a cold tree)
  char* r = nullptr;  // right child, the argument (a cold tree)
};

bool callsane(const char* u);        // u is non-null and points to a call
void callmust(const char* u);        // asserts "callsane(u)"
char* callmake(char* l, char* r);    // a new call of l and r, both moved in
char* callleft(char* u);             // the left child; asserts "callsane(u)"
char* callrite(char* u);             // the right child; asserts "callsane(u)"
call* callrecd(char* u);             // u as its record; asserts "callsane(u)"
char* callcopy(char* u);             // a deep copy of the call; asserts "callsane(u)"
void callfree(char* u);              // frees the call and everything under it; asserts "callsane(u)"
