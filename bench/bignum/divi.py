import sys
a = 7 ** 2366000
b = 3 ** 2095903
q, r = a // b, a % b
sys.exit(42 if q % 1000000007 == 260650134 and r % 1000000007 == 104737683 else 7)
