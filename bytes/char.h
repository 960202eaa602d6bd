// char: classes of single bytes and their printable images. Each byte is a
// plain character; ranges of ASCII characters never hold a byte from 0x80 up.
#pragma once

#include <string>

bool charspac(char c);  // newline, blank and the operator characters that need no spacing
bool charpunc(char c);  // the punctuation set, blank and newline included
bool charword(char c);  // not punctuation: may stand inside an item
bool charopen(char c);  // ( [ {
bool charclos(char c);  // ) ] }
bool charpref(char c);  // ! " $ ` ~, the prefix and postfix operator characters
bool chardigt(char c);  // '0' to '9'
bool charokay(char c);  // always true
std::string charstrg(char c);  // the one-byte string of c
std::string chardeci(char c);  // "%d" of c taken as signed
// The nopq image of c taken as unsigned: one printable character for each of
// the 256 bytes; nopqchar (terms/nopq.h) reads it back with the byte's class.
char charnopq(char c);
char charshow(char c);  // a many-to-one display substitute
