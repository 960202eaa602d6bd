import sys
def fact(n):
    r = 1
    for i in range(2, n + 1):
        r *= i
    return r
sys.exit(42 if fact(100000) % 1000000007 == 457992974 else 7)
