import sys
sys.exit(42 if (7 ** 1183000) % 1000000007 == 597919715 else 7)
