# CPython's integers on the operations and operands of bench_ntgrsize: one
# product (n by n digits), a quotient and a remainder (2n by n digits, two
# negative numbers), 7^e of n digits, and two sums (of a positive and a
# negative number, and of two positive ones), in processor time per call.
# Usage: python3 bench/ntgrsize.py [largest n, default 1000000]
import math, random, sys, time

def timed(stmt, names):
    code = compile(stmt, "<op>", "exec")
    reps = 1
    while True:
        start = time.process_time()
        for _ in range(reps):
            exec(code, names)
        took = time.process_time() - start
        if took >= 0.1:
            return took / reps
        reps *= 2

def show(what, s):
    return " %s %8.2f %s" % (what, s * 1e6 if s < 1e-3 else s * 1e3, "us" if s < 1e-3 else "ms")

def digits(n, neg):
    v = random.randrange(10 ** (n - 1), 10 ** n)
    return -v if neg else v

most = int(sys.argv[1]) if len(sys.argv) > 1 else 1000000
random.seed(11)
for n in [1, 2, 5, 9, 10, 19, 20, 40, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000]:
    if n > most:
        break
    names = {"a": digits(n, False), "b": digits(n, True), "c": digits(2 * n, True),
             "e": int(n / math.log10(7)) + 1, "d": digits(n, False)}
    line = "%8d digits:" % n
    line += show("mult", timed("a * b", names))
    line += show("quot+modu", timed("q = c // b; r = c % b", names) if n <= 100000 else float("nan"))
    line += show("powr", timed("7 ** e", names))
    line += show("plus", timed("a + b", names))
    line += show("plus+", timed("a + d", names))
    print(line, flush=True)
