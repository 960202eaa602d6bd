// The compiler of the compiled machine: after the checker it turns every
// definition left in the definitions map into code for the run loop (spin),
// or finds that the program is one it does not cover, which then runs on the
// reference machine.
//
// Code is a list of instructions over the slots of one activation: the
// captured values and parameters first, then lets and temporaries. An
// expression is compiled for a value (into a slot) or for the return of its
// activation, which is where a tail call reuses the activation. The order in
// which arguments are evaluated, which ones stay unevaluated, and when a
// lazy head takes its pending arguments are those of the reference machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "builtins/prim.h"
#include "engine/item.h"
#include "terms/hand.h"

struct code;  // compiled code (below)

// Kinds of names.
enum : uint8_t {
  GLOBBUIL,  // a builtin of the registry
  GLOBUSER,  // a definition with parameters, compiled (the strict combinators too)
  GLOBLAZY,  // a combinator of the rule table that takes its arguments unevaluated
  GLOBCONS,  // a definition without parameters
  GLOBFORM,  // the lambda and let forms
};

// States of a constant.
enum : uint8_t { CONSNONE, CONSBUSY, CONSDONE, CONSEACH };

// A name of the compiled program.
struct glob {
  std::string name;
  int arity = 0;      // the arity of its name leaf
  uint8_t kind = 0;
  bool lazy = false;  // its first byte is one of the lazy heads
  primfunc func = nullptr;
  int regar = 0;      // the registry's arity of a builtin
  code* body = nullptr;  // a definition's code (its parameters in the first slots)
  expr* tmpl = nullptr;  // a lazy combinator's body, over its parameters
  expr* fold = nullptr;  // a constant known before the run
  uint8_t state = CONSNONE;
  item value = 0;        // a constant's stored value
  hand leaf;             // the name leaf, for read-back
};

// Kinds of expressions.
enum : uint8_t { EXPRVARS, EXPRLITS, EXPRNAME, EXPRCONS, EXPRLAMB, EXPRLETS, EXPRAPPS, EXPRPARM };

// An expression of the compiled program.
struct expr {
  uint8_t kind = 0;
  int id = 0;             // VARS: binder; LETS: binder; PARM: parameter number
  item lit = 0;           // LITS; LAMB: its closure, when it captures nothing
  glob* g = nullptr;      // NAME, CONS
  expr* head = nullptr;   // APPS
  std::vector<expr*> args; // APPS
  expr* val = nullptr;    // LETS: the bound value
  expr* body = nullptr;   // LETS, LAMB
  std::vector<int> parm;  // LAMB: the binders of its chain of lambdas
  std::vector<hand> terms;  // LAMB: the lambda term at each depth of the chain
  std::vector<int> free;  // its free binders, in increasing order
  bool freeknown = false;
  code* lamb = nullptr;   // LAMB: the code of its body
  code* thnk = nullptr;   // the code of this expression as an unevaluated argument
};

// The instructions.
enum : uint16_t {
  INSNLITS,  // a := i
  INSNMOVE,  // a := b (moved when c, the slot b being dead after it)
  INSNCONS,  // a := the constant g
  INSNPLUS, INSNDASH, INSNMULT, INSNOVER, INSNCENT,  // a := b op c (builtin g)
  INSNLESS, INSNGTEQ, INSNSAME, INSNDIFF,            // the same; with j, to j for K and m for H
  INSNPRIM,  // a := builtin g of b..b+c, the slots of bits m dead after it
  INSNCALL,  // a := definition g of b..b+c
  INSNTAIL,  // return definition g of b..b+c
  INSNENTR,  // enter definition g of b..b+c; its value goes to the frames pushed before
  INSNTENT,  // the same, as the return of this activation
  INSNPRET,  // push the return to instruction j with the value into a
  INSNPUSH,  // push the pending argument in a
  INSNPAPS,  // a := g applied to b..b+c
  INSNCLOS,  // a := closure of site s
  INSNTHNK,  // a := unevaluated expression of site s
  INSNAPPV,  // a := b applied to c..c+m
  INSNTAPV,  // return b applied to c..c+m
  INSNTEST,  // go to j when a is the leaf K, to m when it is H
  INSNSTRI,  // go to j when a takes its b arguments evaluated
  INSNJUMP,  // go to j
  INSNRETS,  // return a
  INSNLCHK,  // go to j when a pending arguments are on top of the frames
  INSNLAZY,  // return the lazy g applied to the unevaluated b..b+c
  INSNCELL,  // a list cell J x y in a: x into b, y into c; anything else: go to m
  INSNEVAL,  // a := the value of the unevaluated argument in a
};

// The slots an instruction takes from its activation: captures, then the
// arguments applied (closures), for an expression e.
struct site {
  expr* e;
  std::vector<uint16_t> slots;
};

// One instruction: its operation, slots, targets and operand.
struct insn {
  uint16_t op, a, b, c;
  uint32_t j, m;
  union {
    item i;
    glob* g;
    site* s;
  };
  item k;  // the literal operand of an operator, read where an operand is 0xFFFF
  uint16_t own;  // an operator's operands (bit 0: b, bit 1: c) whose slots are dead after it
};

// The code of one activation.
struct code {
  std::vector<insn> list;
  uint32_t nslots = 0;  // slots of one activation
  uint32_t nargs = 0;   // slots filled on entry
};

// Compiles the checked definitions; false when the program is not covered.
bool moldprog();
// Forgets the compiled program and releases every value it holds: reset
// leaves nothing of one program's code, constants or leaves to the next.
void moldwipe();
// Why the last program was not covered, for the curious.
const std::string& moldwhys();
// The code of the closed term e, compiled for its return.
code* moldmain(const hand& e);
// The code of an unevaluated argument, made when first needed: its captures
// are the slots before the rest.
code* moldthnk(expr* e);
// A head that takes its arguments unevaluated, by its first byte.
bool moldlazy(char c);
// The name's glob, or null.
glob* moldfind(const std::string& name);
// The glob of a one-byte name of the rule table (a combinator letter).
glob* moldcomb(char c);
// The letter of a binder.
char moldletr(int binder);
// The normal form (X J) that the views of strings hand to their function.
item moldxjay();
// A lambda's code: captures, then its parameters.
code* moldlamb(expr* e);
