// Paths, the working directory, the environment and file status.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

// The directory of the running executable, ending in '/': read from
// /proc/self/exe, else taken from argv0 (its part up to the last '/'),
// else the current directory.
std::string ProgramDirectory(const char* argv0);

// The current working directory, "" when it cannot be read.
std::string CurrentDirectory();
bool ChangeDirectory(const char* path);

// An environment variable's value, or nullptr when it is not set.
const char* GetEnvironment(const char* name);

bool PathExists(const char* path);
bool IsDirectory(const char* path);

// Opens a regular file as a stream with a reading or appending fopen mode
// ("rb", "a", "a+"...).
// The open never blocks and anything but a regular file (a FIFO, a device,
// a directory) is refused like a file that cannot be opened: nullptr, with
// errno set.
std::FILE* OpenRegularFile(const char* path, const char* mode);

// A standard stream (0, 1, 2) that the program was started without gets a
// descriptor that refuses its use (reads or writes fail as on a closed
// stream), so that no file the program opens later takes its number and
// receives what is written to standard output or standard error.
void HoldClosedStandardStreams();

// Modification time in seconds since the epoch; false when the file cannot
// be examined.
bool FileModificationTime(const char* path, int64_t* seconds);

// Appends '/' unless the text is empty or already ends in '/'.
void EnsureTrailingSeparator(std::string& path);
// The same for a NUL-terminated path in a buffer of size bytes; nothing is
// appended when the separator and the NUL would not fit.
void EnsureTrailingSeparator(char* path, size_t size);

}  // namespace platform
