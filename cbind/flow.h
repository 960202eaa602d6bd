// flow: the standard I/O bindings: streams of the C library opened on files,
// the standard output and error streams, characters, lines and blocks,
// positions, the descriptors beneath the streams, removing and renaming
// files, temporary files and the message of the current error number.
//
// A stream travels as the integer of its address. The library crashes on the
// null stream where it could answer, so a binding given the stream 0 calls
// nothing: it answers the failure value of its function (EOF, -1, 0, the null
// address, or "I" for a function without a result) and sets the error number
// to EFAULT. Any other stream must be one that is open; that, like the room
// in a buffer, is the program's to respect. Bytes pass unchanged: there is no
// text mode, so CR LF is written and read as it stands.
#pragma once

#include "builtins/prim.h"
#include "terms/hand.h"

hand primclearerr(hand p);  // clears the end-of-file and error flags of the stream a1
hand primclose(hand p);     // closes the descriptor a1: 0, or -1 on failure
hand primfclose(hand p);    // closes the stream a1: 0, or EOF on failure
hand primfdopen(hand p);    // a stream on the descriptor a1 in the mode a2; 0 on failure
hand primfeof(hand p);      // not 0 when the stream a1 has met its end
hand primferror(hand p);    // not 0 when the stream a1 has met an error
hand primfflush(hand p);    // writes out the buffer of the stream a1, of every stream for 0
hand primfgetc(hand p);     // the next byte of the stream a1, 0 to 255, or EOF
hand primfgetpos(hand p);   // saves the position of the stream a1 in the record at a2
hand primfgets(hand p);     // a line of at most a2 - 1 bytes of the stream a3 into a1; a1, or 0
hand primfileno(hand p);    // the descriptor beneath the stream a1
hand primfopen(hand p);     // the stream on the file a1 opened in the mode a2; 0 on failure
hand primfputc(hand p);     // writes the byte a1 to the stream a2; the byte, or EOF
hand primfputs(hand p);     // writes the text at the address a1 to the stream a2
hand primfread(hand p);     // reads a3 items of a2 bytes of the stream a4 into a1; items read
hand primfseek(hand p);     // moves the stream a1 to the offset a2 from the origin a3
hand primfsetpos(hand p);   // moves the stream a1 to the position saved at a2
hand primftell(hand p);     // the position of the stream a1, or -1
hand primfwrite(hand p);    // writes a3 items of a2 bytes of the text a1 to the stream a4
hand primgetc(hand p);      // the next byte of the stream a1, as fgetc
hand primgetchar(hand p);   // the next byte of standard input, or EOF
hand primperror(hand p);    // writes a1 and the message of the error number on standard error
hand primputc(hand p);      // writes the byte a1 to the stream a2, as fputc
hand primputchar(hand p);   // writes the byte a1 to standard output
hand primputs(hand p);      // writes the text a1 and a newline to standard output
hand primread(hand p);      // reads at most a3 bytes of the descriptor a1 into a2; bytes read
hand primremove(hand p);    // removes the file a1
hand primrename(hand p);    // renames the file a1 to a2
hand primrewind(hand p);    // moves the stream a1 to its start and clears its flags
hand primsetbuf(hand p);    // gives the stream a1 the buffer a2 of BUFSIZ bytes; 0 unbuffers
hand primstderr(hand p);    // the standard error stream
hand primstdout(hand p);    // the standard output stream
hand primtmpfile(hand p);   // a new temporary file, removed when closed; 0 on failure
hand primtmpnam(hand p);    // a name for a temporary file, in a1 or in the library's own storage
hand primungetc(hand p);    // pushes the byte a1 back onto the stream a2
hand primwrite(hand p);     // writes a3 bytes of the text a2 to the descriptor a1; bytes written

// The family's rows, for the registry.
extern const primrow flowrows[36];
