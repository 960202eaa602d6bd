// full: one-bit addition and subtraction with the carry or borrow held by the
// caller. Bits are 0 or 1.
#pragma once

int fulladdb(int& c, int a, int b);  // sum bit; c becomes the carry out
int fullsubb(int& w, int a, int b);  // difference bit; w becomes the borrow out
