#!/usr/bin/env python3
"""Random well-formed programs, each run under two interpreters and compared.

Every program is a main expression x\\E (x, the argument vector's address, is
never looked at, since it differs between two processes) and a few
definitions. The terms are typed loosely, so that most programs end with an
integer: integers, booleans, strings, one- and two-parameter functions and
lists, built from literals (signs, zero, 64-bit boundaries, big numbers),
the operators, lambdas, lets, the combinators, constants (also "()" names and
stored lambdas), bounded recursion, Y, number and string views. Arguments
that would never terminate (M M, Y I 0, a spinning function, a constant that
needs itself) stand only where a lazy head discards them. Some programs
redefine letters, T or I, an operator or a builtin name; some end with a
function, a string or an untyped combinator term, so that the report of the
final term is compared too.

Both interpreters get the same time limit. A program that ends under the
reference interpreter but not under the other is given ten times the time
again and fails when it still does not end; one that ends only under the
other is counted as slow, not as a failure. The summary counts how the
programs ended; --min-values makes the run fail when too few ended with an
integer, which would mean the programs no longer reach the machine.
"""

import argparse
import concurrent.futures
import os
import random
import resource
import subprocess
import sys
import tempfile

INT, BOOL, STR, FN1, FN2, LIST, ANY = "int", "bool", "str", "fn1", "fn2", "list", "any"
REAL, POST = "real", "post"  # only where builtins make them

# Builtins that the generator uses when the registry has them.
OPTIONAL = ["real", "init", "rows", "type", "rank", "raws", "tern", "leak", "labs", "abs",
            "sqrt", "floor", "fabs", "exp", "sin", "ldexp"]

BOUNDS = [2**31 - 1, 2**31, 2**32, 2**53 + 1, 2**62, 2**63 - 1, 2**63, 2**64 - 1, 2**64, 3037000499,
          3037000500, 4294967295, 10**18, 10**19]


def intlit(n):
    """The literal of the integer n: a negative one is "0" and its digits."""
    return str(n) if n >= 0 else "0" + str(-n)


class Gen:
    def __init__(self, rng, have):
        self.rng = rng
        self.have = have
        self.defs = []         # the text of each definition, in order
        self.funs = {FN1: [], FN2: []}  # names of defined functions by type
        self.consts = {t: [] for t in (INT, BOOL, STR, FN1, FN2, LIST)}
        self.lazyok = True     # false once a redefinition makes discarding unpredictable
        self.norec = False     # true once a redefinition makes recursion unbounded
        self.names = 0

    # --- helpers -------------------------------------------------------
    def chance(self, p):
        return self.rng.random() < p

    def pick(self, seq):
        return self.rng.choice(seq)

    def fresh(self, prefix):
        self.names += 1
        n, s = self.names, ""
        while n:
            n, d = divmod(n - 1, 26)
            s = chr(97 + d) + s
        return prefix + s

    def letter(self, env):
        # Mostly a letter not in scope, sometimes one that shadows.
        used = {t for t, _ in env if len(t) == 1}
        free = [c for c in "abcdefghijklmnopqrstuvwyz" if c not in used]
        if free and self.chance(0.04):
            # A long name, which the checker renames; never one of the k names
            # of the definitions.
            return self.pick([c for c in free if c != "k"] or ["q"]) + self.pick(["cc", "_q", "zz", "acc"])
        if free and not self.chance(0.15):
            return self.pick(free)
        return self.pick("abcdefgh")

    def scope(self, env, name, ty):
        # Binding name hides every earlier binding of the same text.
        return [(t, k) for t, k in env if t != name] + [(name, ty)]

    def unused(self, env):
        # A letter that no binding in scope has: a term made in env keeps its meaning under it.
        used = {t for t, _ in env}
        return self.pick([c for c in "abcdefghijklmnopqrstuvwyz" if c not in used])

    def recenv(self, env):
        # env inside r\n\...: r and n are the recursion's own, and an outer
        # recursive call, which would read the inner n, is left out.
        return [(t, k) for t, k in env if t not in ("r", "n") and "(" not in t] + [("n", INT)]

    def var(self, env, ty):
        c = [t for t, k in env if k == ty]
        return self.pick(c) if c else None

    # --- divergent terms, only ever discarded ---------------------------
    def diverge(self):
        if not self.lazyok:
            return self.int(0, [])
        return self.pick(["(M M)", "(Y I 0)", "(kspin 0)", "kloop", "(kspin (M M))", "(a\\M M)"])

    # --- known booleans: their value is fixed by the text ------------------
    def known(self, value):
        a, b = sorted(self.rng.sample(range(-20, 40), 2))
        form = self.pick(["lt", "ge", "eq", "head", "str"])
        if form == "lt":
            return f"({intlit(a)}<{intlit(b)})" if value else f"({intlit(b)}<{intlit(a)})"
        if form == "ge":
            return f"({intlit(b)}>{intlit(a)})" if value else f"({intlit(a)}>{intlit(b)})"
        if form == "eq":
            return f"({intlit(a)}={intlit(a)})" if value else f"({intlit(a)}={intlit(b)})"
        if form == "head":
            return "(I K)" if value else "((p\\H) 3)"
        return "([ab]<[b])" if value else "([b]<[ab])"

    def discard(self, ty, d, env):
        """A term of type ty whose evaluation skips a term that never ends."""
        e = self.expr(ty, d, env)
        if not self.lazyok:
            return e
        dv = self.diverge()
        form = self.rng.randrange(9)
        if form == 0:
            return f"(K {e} {dv})"
        if form == 1:
            return f"(H {dv} {e})"
        if form == 2:
            return f"(N {dv} {e} {dv})"
        if form == 3:
            return f"(V {dv} {e} H)"
        if form == 4:
            return f"({self.known(True)} {e} {dv})"
        if form == 5:
            return f"({self.known(False)} {dv} {e})"
        if form == 6:
            return f"((x\\K) 0 {e} {dv})"
        if form == 7:
            return f"(E K {e} I {dv} 0)"
        return f"(F {dv} {e} K)"

    # --- typed expressions ---------------------------------------------
    def expr(self, ty, d, env):
        return getattr(self, ty)(d, env)

    def int(self, d, env):
        r = self.rng.random()
        v = self.var(env, INT)
        if d <= 0 or r < 0.18:
            if v and self.chance(0.6):
                return v
            return self.intleaf()
        form = self.rng.randrange(24)
        e = lambda: self.int(d - 1, env)
        if self.norec and form in (16, 17, 22):
            form = 0
        if form <= 5:
            op = self.pick("+-*+-*/%")
            y = e()
            if op in "/%" and self.chance(0.6):
                y = intlit(self.pick([1, 2, 3, 7, -2, -5, 10]))
            return f"({e()}{op}{y})"
        if form == 6:
            # A small base: powers of powers in a recursion would outgrow any memory.
            base = self.pick([self.intleaf(), f"({e()}%97)"])
            return f"({base}^{self.pick(['0', '1', '2', '3', '5', '01', '13'])})"
        if form == 7:
            return f"({self.bool(d - 1, env)} {e()} {e()})"
        if form == 8:
            a = self.letter(env)
            return f"(({a}\\{self.int(d - 1, self.scope(env, a, INT))}) {e()})"
        if form == 9:
            a = self.letter(env)
            ty = self.pick([INT, INT, STR, FN1])
            return f"({a}{{{self.expr(ty, d - 1, env)}}}{self.int(d - 1, self.scope(env, a, ty))})"
        if form == 10:
            return f"({self.fn1(d - 1, env)} {e()})"
        if form == 11:
            return f"({self.fn2(d - 1, env)} {e()} {e()})"
        if form == 12 and self.consts[INT]:
            return self.pick(self.consts[INT])
        if form == 13:
            return self.discard(INT, d - 1, env)
        if form == 14:
            c = self.rng.randrange(8)
            if c == 0:
                return f"(I {e()})"
            if c == 1:
                return f"(S K K {e()})"
            if c == 2:
                return f"(B {self.fn1(d - 1, env)} {self.fn1(d - 1, env)} {e()})"
            if c == 3:
                return f"(C {self.fn2(d - 1, env)} {e()} {e()})"
            if c == 4:
                return f"(W {self.fn2(d - 1, env)} {e()})"
            if c == 5:
                return f"(T {e()} {self.fn1(d - 1, env)})"
            if c == 6:
                return f"(V {e()} {e()} {self.pick(['K', 'H'])})"
            return f"(M ({self.unused(env)}\\{e()}))"
        if form == 15:
            return f"({self.pick('~!')}{e()})"
        if form == 16:
            return self.listuse(d - 1, env)
        if form == 17:
            n = self.pick([self.intleaf(), f"({e()}%9)"])
            return self.recur(n, d - 1, env)
        if form == 18:
            if self.chance(0.5):
                return f"(({self.intleaf()} {e()}) H)"  # the rest of a literal's bit list
            return f"(({self.str(d - 1, env)}={self.str(d - 1, env)}) {e()} {e()})"
        if form == 19 and self.funs[FN2] and self.chance(0.5):
            return f"{self.pick(self.funs[FN2])}({e()},{e()})"
        if form == 20:
            # An over-applied term: its head is computed first.
            return f"(K {self.fn1(d - 1, env)} {self.any(d - 1, env)} {e()})"
        if form == 21:
            return self.builtin(d - 1, env)
        if form == 22:
            body = self.int(d - 1, self.recenv(env))
            return f"(Y (r\\n\\((n<1)|(n>9)) {e()} ({body}+r(n-1))) {self.intleaf(small=True)})"
        return self.intleaf()

    def intleaf(self, small=False):
        r = self.rng.random()
        if small or r < 0.55:
            return intlit(self.rng.randrange(-12, 20))
        if r < 0.75:
            b = self.pick(BOUNDS) + self.rng.randrange(-1, 2)
            return intlit(self.pick([b, -b]))
        if r < 0.85:
            return intlit(self.rng.randrange(-10**30, 10**30))
        if r < 0.92:
            return "K"  # the integer zero
        return self.pick(["0", "1", "09", "10", "2"])

    def bool(self, d, env):
        v = self.var(env, BOOL)
        if d <= 0 or self.chance(0.15):
            if v and self.chance(0.5):
                return v
            return self.pick(["K", "H", self.known(True), self.known(False)])
        form = self.rng.randrange(10)
        i = lambda: self.int(d - 1, env)
        if form <= 3:
            return f"({i()}{self.pick('<>=#')}{i()})"
        if form == 4:
            return f"({self.str(d - 1, env)}{self.pick('<>=#')}{self.str(d - 1, env)})"
        if form == 5:
            # & and | are lazy: a decided left side skips the right one.
            if self.lazyok and self.chance(0.5):
                return self.pick([f"({self.known(False)}&{self.diverge()})",
                                  f"({self.known(True)}|{self.diverge()})"])
            return f"({self.bool(d - 1, env)}{self.pick('&|')}{self.bool(d - 1, env)})"
        if form == 6:
            return f"(!{self.bool(d - 1, env)})"
        if form == 7:
            return f"(${i()})"
        if form == 8 and not self.norec:
            return f"(L {self.list(d - 1, env)})"
        if self.consts[BOOL]:
            return self.pick(self.consts[BOOL])
        return f"(({self.intleaf()} {i()}) K)"  # the first bit of a literal

    def strleaf(self):
        def elems(depth):
            out = ""
            for _ in range(self.rng.randrange(0, 5)):
                if depth < 2 and self.chance(0.15):
                    out += "[" + elems(depth + 1) + "]"
                else:
                    out += self.pick("abcxyz019+-*.#=")
            return out
        return "[" + elems(0) + "]"

    def str(self, d, env):
        v = self.var(env, STR)
        if d <= 0 or self.chance(0.2):
            if v and self.chance(0.5):
                return v
            return self.strleaf()
        form = self.rng.randrange(9)
        s = lambda: self.str(d - 1, env)
        if form <= 1:
            return f"({s()}+{s()})"
        if form == 2:
            return f"({s()}-{s()})"
        if form == 3:
            return f"({s()}*{self.pick(['0', '1', '2', '3'])})"
        if form == 4:
            return f"({s()}-{self.pick(['0', '1', '2', '01', '02', '5'])})"
        if form == 5:
            return f"({self.pick('$!')}{s()})"
        if form == 6:
            return f"({self.bool(d - 1, env)} {s()} {s()})"
        if form == 7:
            return f"({s()} G K)"  # all but the last element
        if self.consts[STR]:
            return self.pick(self.consts[STR])
        return self.discard(STR, d - 1, env)

    def fn1(self, d, env):
        v = self.var(env, FN1)
        if v and self.chance(0.3):
            return v
        form = self.rng.randrange(9)
        if (d <= 0 or form == 0) and self.funs[FN1]:
            return self.pick(self.funs[FN1])
        if form <= 2 or d <= 0:
            a = self.letter(env)
            return f"({a}\\{self.int(d - 1, self.scope(env, a, INT))})"
        if form == 3:
            return f"({self.pick(['plus', 'mult', 'dash', 'over', 'cent'])} {self.int(d - 1, env)})"
        if form == 4:
            return f"(K {self.int(d - 1, env)})"
        if form == 5:
            return f"(B {self.fn1(d - 1, env)} {self.fn1(d - 1, env)})"
        if form == 6:
            return f"({self.fn2(d - 1, env)} {self.int(d - 1, env)})"
        if form == 7 and self.consts[FN1]:
            return self.pick(self.consts[FN1])
        return f"(C {self.fn2(d - 1, env)} {self.int(d - 1, env)})"

    def fn2(self, d, env):
        v = self.var(env, FN2)
        if v and self.chance(0.3):
            return v
        form = self.rng.randrange(7)
        if (d <= 0 or form == 0) and self.funs[FN2]:
            return self.pick(self.funs[FN2])
        if form <= 2 or d <= 0:
            a = self.letter(env)
            e1 = self.scope(env, a, INT)
            b = self.letter(e1)
            return f"({a}\\{b}\\{self.int(d - 1, self.scope(e1, b, INT))})"
        if form == 3:
            return self.pick(["plus", "mult", "dash"])
        if form == 4:
            return f"(C {self.fn2(d - 1, env)})"
        if form == 5 and self.consts[FN2]:
            return self.pick(self.consts[FN2])
        return f"(K {self.fn1(d - 1, env)})"

    def list(self, d, env):
        v = self.var(env, LIST)
        if v and self.chance(0.3):
            return v
        form = self.rng.randrange(5)
        if d <= 0 or form == 0 or self.norec:
            return "K"
        if form <= 2:
            return f"(J {self.int(d - 1, env)} {self.list(d - 1, env)})"
        if form == 3:
            return f"(kupto {self.pick(['0', '1', '3', '7', '12'])})"
        if self.consts[LIST]:
            return self.pick(self.consts[LIST])
        return f"(kmap {self.fn1(d - 1, env)} {self.list(d - 1, env)})"

    def listuse(self, d, env):
        l = self.list(d, env)
        form = self.rng.randrange(4)
        if form == 0:
            return f"(ksum {l} 0)"
        if form == 1:
            return f"(klen {l})"
        if form == 2:
            return f"({l} {self.int(d, env)} (h\\t\\h))"
        return f"(kfold {self.fn2(d, env)} {self.int(d, env)} {l})"

    def recur(self, n, d, env):
        """A bounded recursion on n, inline through Y or through a definition."""
        if self.chance(0.5):
            f = self.fn2(d, self.recenv(env))
            return f"(Y (r\\n\\((n<1)|(n>12)) {self.intleaf()} ({f} n (r (n-1)))) {n})"
        name = self.fresh("kr")
        call = f"({name} (n-1))"
        step = self.int(2, [("n", INT), (call, INT)])
        if call not in step:
            step = f"({step}+{call})"
        # Twice or more in the step is a tree of calls: a lower bound keeps it small.
        top = 12 if step.count(call) == 1 else 6
        self.defs.append(f"{name}\\n\\((n<1)|(n>{top})) {self.intleaf()} {step}")
        return f"({name} {n})"

    def real(self, d, env):
        """A real, made by the builtin real (only when the registry has it)."""
        if d <= 0 or self.chance(0.3):
            return f"(real {self.int(d - 1, env)})"
        r = lambda: self.real(d - 1, env)
        maths = [m for m in ("sqrt", "floor", "fabs", "exp", "sin") if m in self.have]
        form = self.rng.randrange(6)
        if form == 0:
            return f"({r()}{self.pick('+-*/%')}{r()})"
        if form == 1:
            return f"({r()}{self.pick('+-*/')}{self.int(d - 1, env)})"  # an integer meets it as a real
        if form == 2 and maths:
            return f"({self.pick(maths)} {r()})"
        if form == 3 and "ldexp" in self.have:
            return f"(ldexp {r()} {self.pick(['0', '3', '01', '2000', '02000'])})"
        if form == 4:
            return f"({self.pick('~!')}{r()})"
        return f"({self.bool(d - 1, env)} {r()} {r()})"

    def post(self, d, env):
        """A post, made by the builtin init (only when the registry has it)."""
        if d <= 0 or self.chance(0.3):
            return f"(init {self.pick([self.str(d - 1, env), self.intleaf()])})"
        p = lambda: self.post(d - 1, env)
        form = self.rng.randrange(5)
        if form == 0:
            return f"({p()}+{p()})"
        if form == 1:
            return f"({p()}{self.pick('-*')}{self.pick(['0', '1', '2', '01', '3'])})"
        if form == 2:
            return f"({self.pick('~!')}{p()})"
        if form == 3:
            return f"({self.bool(d - 1, env)} {p()} {p()})"
        return self.discard(POST, d - 1, env)

    def builtin(self, d, env):
        """An integer through an optional builtin, or through a real or a post."""
        have = [b for b in OPTIONAL if b in self.have]
        if not have:
            return self.int(d, env)
        b = self.pick(have)
        x = self.pick([self.int(d, env), self.str(d, env)])
        if b == "real":
            rx, ry = self.real(d, env), self.real(d, env)
            if "rank" in self.have and self.chance(0.2):
                return f"(rank {rx})"
            return f"(({rx}{self.pick('<>=#')}{ry}) {self.int(d, env)} {self.int(d, env)})"
        if b == "init":
            px, py = self.post(d, env), self.post(d, env)
            if "rank" in self.have and self.chance(0.4):
                return f"(rank {px})"
            return f"(({px}{self.pick('<>=#')}{py}) {self.int(d, env)} {self.int(d, env)})"
        if b == "rows":
            return f"(((rows {x})=(rows {x})) 1 2)"
        if b == "tern":
            # A pooled leaf is one node; an application is new at every call.
            a = self.letter(env)
            return f"({a}{{{x}}}((raws (tern {a}) (tern {a})) 3 4))"
        if b == "type":
            return f"(((type {x})=[bits]) 3 4)"
        if b == "rank":
            return f"(rank {x})"
        if b == "raws":
            a = self.letter(env)
            return f"({a}{{{x}}}((raws {a} {a}) 5 6))"
        if b == "leak":
            a = self.letter(env)
            return f"({a}{{{x}}}(((leak {a})=(leak {a})) 7 8))"
        if b in ("labs", "abs"):
            return f"({b} {self.int(d, env)})"
        return self.int(d, env)

    def any(self, d, env):
        """An untyped term: combinators, numbers, strings, lambdas, builtins."""
        if d <= 0 or self.chance(0.25):
            vs = [t for t, _ in env]
            atoms = list("SKIBCWVTHNJLMQRXAOFEDGPUZY") + ["plus", "less", "same", "wave"]
            r = self.rng.random()
            if vs and r < 0.3:
                return self.pick(vs)
            if r < 0.6:
                return self.pick(atoms)
            if r < 0.8:
                return self.intleaf(small=True)
            return self.strleaf()
        form = self.rng.randrange(5)
        if form <= 2:
            return f"({self.any(d - 1, env)} {self.any(d - 1, env)})"
        if form == 3:
            a = self.letter(env)
            return f"({a}\\{self.any(d - 1, self.scope(env, a, ANY))})"
        return self.expr(self.pick([INT, STR, FN1, LIST]), d - 1, env)

    # --- definitions ---------------------------------------------------
    def redefine(self):
        """A program's own definition of a letter, T, I, an operator or a builtin name."""
        same = {"B": "a\\b\\c\\a b(c)", "C": "a\\b\\c\\a c b", "K": "a\\b\\a", "S": "a\\b\\c\\a c b(c)",
                "W": "a\\b\\a b b", "V": "a\\b\\c\\c a b", "T": "a\\b\\b a", "I": "a\\a",
                "Y": "a\\b\\a(Y a)b"}
        if self.chance(0.35):
            k = self.pick(list(same))
            return f"{k}\\{same[k]}"  # the same body under a program's own definition
        self.lazyok = False
        text = self.pick([
            # T: a body that over-applies anything would push the frame it pops, for ever.
            "T\\a\\b\\a", "T\\a\\b\\K (b a) 0", "T\\a\\b\\b(a)",
            "I\\a\\K a", "I\\a\\b\\b", "I\\a\\a(a)",
            # Not K or H: the guards of the bounded recursions read them.
            "V\\a\\b\\c\\c b a", "B\\a\\b\\c\\b a(c)", "E\\a\\b\\c\\d\\e\\a c",
            "U\\a\\b\\b", "X\\a\\b\\a", "A\\a\\a", "O\\a\\b\\a b", "M\\a\\a", "S\\a\\b\\c\\a c(b c)",
            "N\\a\\H", "L\\a\\K", "J\\a\\b\\c\\V b a", "F\\a\\b\\V a b",
            "[+]\\dash", "[+]\\a\\b\\a*b", "[<]\\gteq", "[*]\\a\\b\\a", "[~]\\I",
            "plus\\x\\y\\x", "plus\\x\\x", "less\\a\\b\\c\\a", "dash\\q\\r\\q",
        ])
        # Under these no recursion guard stops (an over-application gives its
        # pending argument, false is H and H gives I, or n<1 means something
        # else): the program gets no recursion.
        self.norec = text[0] == "I" or text in ("T\\a\\b\\a", "[<]\\gteq", "less\\a\\b\\c\\a")
        return text

    def program(self):
        # Helpers every program may use; the checker keeps only those reached.
        self.defs += [
            "kspin\\n\\kspin n",
            "kloop\\I kloop",
            "kupto\\n\\(n<1) K (J n (kupto(n-1)))",
            "ksum\\l\\a\\l a (h\\t\\ksum t (a+h))",
            "klen\\l\\l 0 (h\\t\\1+klen t)",
            "kmap\\f\\l\\l K (h\\t\\J (f h) (kmap f t))",
            "kfold\\f\\z\\l\\l z (h\\t\\f h (kfold f z t))",
        ]
        if self.chance(0.15):
            self.defs.append(self.redefine())
        for _ in range(self.rng.randrange(0, 5)):
            kind = self.rng.randrange(10)
            if kind <= 2:
                name = self.fresh("kf")
                a = self.letter([])
                self.defs.append(f"{name}\\{a}\\{self.int(3, [(a, INT)])}")
                self.funs[FN1].append(name)
            elif kind <= 4:
                name = self.fresh("kg")
                a = self.letter([])
                b = self.letter([(a, INT)])
                self.defs.append(f"{name}\\{a}\\{b}\\{self.int(3, [(a, INT), (b, INT)])}")
                self.funs[FN2].append(name)
            elif kind <= 7:
                ty = self.pick([INT, INT, INT, BOOL, STR, LIST, FN1, FN2])
                name = self.fresh("kc")
                if ty in (FN1, FN2) and self.chance(0.5):
                    body = f"I {self.expr(ty, 2, [])}"  # stored as (I v)
                else:
                    body = self.expr(ty, 3, [])
                empty = "()" if self.chance(0.25) else ""
                self.defs.append(f"{name}{empty}\\{body}")
                self.consts[ty].append(name)
            elif kind == 8 and self.chance(0.4):
                # A constant that needs itself: a Cycle report when it is used.
                name = self.fresh("kc")
                self.defs.append(f"{name}\\{self.pick(['1+', '', 'I '])}{name}")
                self.consts[INT].append(name)
            elif not self.norec:
                # A loop with an accumulator, in constant space.
                name = self.fresh("kl")
                env = [("n", INT), ("a", INT)]
                self.defs.append(f"{name}\\n\\a\\((n<1)|(n>300)) a ({name} (n-1) ({self.int(2, env)}))")
                self.funs[FN2].append(name)
        r = self.rng.random()
        if r < 0.72:
            main = self.int(4, [])
            while "(" not in main:
                main = self.int(4, [])
        elif r < 0.77:
            main = self.bool(3, [])
        elif r < 0.85:
            main = self.str(3, [])
        elif r < 0.9:
            main = self.expr(self.pick([FN1, FN2]), 3, [])
        elif r < 0.92:
            main = self.list(3, [])
        elif r < 0.94 and ("real" in self.have or "init" in self.have):
            main = self.expr(self.pick([t for t, b in ((REAL, "real"), (POST, "init")) if b in self.have]), 3, [])
        else:
            main = self.any(4, [])
        return ",\n".join([f"x\\{main}"] + self.defs) + "\n"


# --- running -------------------------------------------------------------

def limit():
    try:
        resource.setrlimit(resource.RLIMIT_AS, (4 << 30, 4 << 30))
    except (ValueError, OSError):
        pass


class Runner:
    def __init__(self, velk, ref, seconds):
        self.velk, self.ref, self.seconds = velk, ref, seconds
        # A sanitizer build reserves more address space than any limit leaves.
        self.limited = all(self.probe(b) for b in (velk, ref))

    def probe(self, binary):
        with tempfile.NamedTemporaryFile("w", suffix=".velk", delete=False) as f:
            f.write("x\\3")
        try:
            return subprocess.run([binary, f.name], preexec_fn=limit, capture_output=True,
                                  timeout=30).returncode == 3
        finally:
            os.unlink(f.name)

    def run(self, binary, path, seconds):
        try:
            p = subprocess.run([binary, path], capture_output=True, timeout=seconds,
                               preexec_fn=limit if self.limited else None, stdin=subprocess.DEVNULL)
            return (p.returncode, p.stdout, p.stderr)
        except subprocess.TimeoutExpired:
            return None

    def compare(self, path):
        """The verdict ('same', 'slow', 'spin' or the text of a difference) and
        the (status, output, error) of a run that ended, the reference's when both did."""
        a = self.run(self.velk, path, self.seconds)
        b = self.run(self.ref, path, self.seconds)
        if a is None and b is None:
            return "spin", None
        if a is None:
            a = self.run(self.velk, path, self.seconds * 10)
            if a is None:
                return "velk does not end where the reference machine does", b
        if b is None:
            b = self.run(self.ref, path, self.seconds * 10)
            if b is None:
                return "slow", a
        if a != b:
            return f"velk gave {a!r}\nvelkref gave {b!r}", b
        return "same", b


def kind(outcome):
    status, out, err = outcome
    if not err:
        return "value"
    if b"Type: Range" in err:
        return "range Z" if b"Name: Z\n" in err else "range"
    for t in (b"Cycle", b"Alive", b"Local", b"Place", b"Funky", b"Arity"):
        if b"Type: " + t in err:
            return t.decode().lower()
    return "other"


def available(binary):
    """The optional builtins that this interpreter's registry holds."""
    have = set()
    with tempfile.TemporaryDirectory() as d:
        for b in OPTIONAL:
            path = os.path.join(d, "probe.velk")
            with open(path, "w") as f:
                f.write(f"x\\K 0 {b}")
            if subprocess.run([binary, path], capture_output=True, timeout=30).returncode == 0:
                have.add(b)
    return have


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--velk", required=True)
    ap.add_argument("--ref", required=True)
    ap.add_argument("--count", type=int, default=300)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--seconds", type=float, default=2.0, help="time limit per program and run")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    ap.add_argument("--keep", help="folder for the programs that differ")
    ap.add_argument("--min-values", type=float, default=0.0,
                    help="fail when fewer than this share of programs end with an integer")
    ap.add_argument("--show", type=int, default=0, help="print the first N programs and stop")
    args = ap.parse_args()

    have = available(args.ref) & available(args.velk)
    texts = []
    for i in range(args.count):
        texts.append(Gen(random.Random(args.seed * 1000003 + i), have).program())
    if args.show:
        for t in texts[:args.show]:
            print(t)
        return 0

    runner = Runner(args.velk, args.ref, args.seconds)
    counts = {}
    bad = []
    with tempfile.TemporaryDirectory() as work:
        def one(i):
            path = os.path.join(work, f"r{i}.velk")
            with open(path, "w") as f:
                f.write(texts[i])
            return i, runner.compare(path)

        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for i, (verdict, outcome) in pool.map(one, range(args.count)):
                k = kind(outcome) if verdict == "same" else verdict
                if verdict not in ("same", "slow", "spin"):
                    k = "differ"
                    bad.append((i, verdict))
                counts[k] = counts.get(k, 0) + 1

    print(f"seed {args.seed}, {args.count} programs, builtins beyond the operators: "
          f"{' '.join(sorted(have)) or 'none'}")
    for k in sorted(counts, key=lambda k: -counts[k]):
        print(f"  {k:8} {counts[k]}")
    for i, verdict in bad:
        print(f"\nprogram {i} (seed {args.seed}) differs:\n{texts[i]}{verdict}")
        if args.keep:
            os.makedirs(args.keep, exist_ok=True)
            with open(os.path.join(args.keep, f"s{args.seed}-{i}.velk"), "w") as f:
                f.write(texts[i])
    values = counts.get("value", 0) / max(args.count, 1)
    if values < args.min_values:
        print(f"only {values:.0%} of the programs ended with an integer, below {args.min_values:.0%}")
        return 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
