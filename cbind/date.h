// date: the time bindings. A time value is a signed 64-bit count of seconds
// since the start of 1970 (UTC), kept in the program's memory as 8 bytes in
// this platform's byte order where a function takes it by address; a
// calendar record is this platform's struct tm (56 bytes here), laid out
// and read by the program with the raw memory bindings. The records of
// gmtime and localtime and the texts of asctime and ctime are the C
// library's own, overwritten by the next such call.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primasctime(hand p);    // the address of the library's text for the record at a1
hand primctime(hand p);      // the same for the time value at a1, in local time; 0 when none
hand primdifftime(hand p);   // a1 minus a2, two time values, in seconds as a real
hand primgmtime(hand p);     // the address of the library's UTC record of the time at a1; 0 when none
hand primlocaltime(hand p);  // the same in local time
hand primmktime(hand p);     // the time value of the local record at a1, normalized in place; -1 when none
hand primstrftime(hand p);   // formats the record at a4 by a3 into a2 bytes at a1; the bytes written or 0
hand primtime(hand p);       // the current time value, also stored at a1 unless it is 0
hand primtime_t(hand p);     // the size of a time value

// The family's rows, for the registry.
extern const primrow daterows[9];
