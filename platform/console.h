// Console pieces: the key read without echo, the terminal test and the pause.
#pragma once

#include <cstdint>

namespace platform {

// Reads one key from the terminal with echo off and returns it (0-255).
// When standard input is not a terminal it neither waits nor reads, so piped
// input is never consumed, and returns -1; -1 also at end of input.
int ReadKeyNoEcho();

// Whether the file descriptor is a terminal.
bool IsTerminal(int fd);

// Suspends the calling thread for the given number of milliseconds.
void Sleep(uint32_t milliseconds);

}  // namespace platform
