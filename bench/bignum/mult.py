import sys
a = 7 ** 1183000
b = 3 ** 2095903
sys.exit(42 if (a * b) % 1000000007 == 224423249 else 7)
