import sys
def prod(a, b):
    m = (a + b) // 2
    return a if a == b else prod(a, m) * prod(m + 1, b)
sys.exit(42 if prod(1, 100000) % 1000000007 == 457992974 else 7)
