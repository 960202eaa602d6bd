// nopq: the notation that writes every byte as one printable image and a
// class: 3 plain ('!' to '~' as themselves), 1 high (161 to 254 as b - 128),
// 2 substitute (the rest, through the two tables below).
#pragma once

// Images of the bytes 127 to 160, indexed by b - 127.
inline constexpr char nopqhigh[] = "~!@#$%^&*<>-|+/=\\.`'\":;?0123456789";
// Images of the bytes 255 and 0 to 32, indexed by (b + 1) mod 256.
inline constexpr char nopqlows[] = "]JABCDEFGHI,KLMNOPQRSTUVWXYZ(){}[_";

// The byte whose image in class k is c; blank and newline stand for
// themselves in every class. A class-2 character that is no image is the
// fatal report "nopqchar".
char nopqchar(unsigned char k, char c);
