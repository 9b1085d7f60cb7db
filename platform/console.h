// Console pieces: the key read without echo, the terminal test and the pause.
#pragma once

#include <cstdint>

namespace platform {

// Reads one key from the terminal with echo off and returns it (0-255).
// When standard input is not a terminal it neither waits nor reads, so piped
// input is never consumed, and returns -1; -1 also at end of input.
int ReadKeyNoEcho();

// The key wait at the end of a sentence: reads one key like ReadKeyNoEcho
// and returns it. A printable key other than the space (a byte above 0x20,
// DEL excepted) is not used up: it is pushed back onto stdin, where it
// begins the next line read, and an ASCII key is shown on the terminal
// unless the terminal echoed it already (it was typed before the wait
// began). Any other key is used up. With keep_text false every key is used
// up: while the lines come from a file, a key kept on stdin would begin a
// typed reply instead of a line.
int WaitKeyKeepingText(bool keep_text);

// At a terminal, makes stdin unbuffered, so that lines typed ahead stay with
// the terminal, where the key read finds them, rather than in the stream's
// buffer. Call before anything reads stdin.
void PrepareConsoleInput();

// Whether the file descriptor is a terminal.
bool IsTerminal(int fd);

// Whether the character set of the user's locale (LC_ALL, LC_CTYPE, LANG,
// as the C library reads them) is UTF-8. A locale the system does not have
// is judged by its name ("en_US.UTF-8", "ru_RU.utf8"). The program's own
// locale stays "C".
bool LocaleUsesUtf8();

// Suspends the calling thread for the given number of milliseconds.
void Sleep(uint32_t milliseconds);

}  // namespace platform
