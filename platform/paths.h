// Paths, the working directory, the environment and file status.
#pragma once

#include <cstddef>
#include <cstdint>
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

// Modification time in seconds since the epoch; false when the file cannot
// be examined.
bool FileModificationTime(const char* path, int64_t* seconds);

// Appends '/' unless the text is empty or already ends in '/'.
void EnsureTrailingSeparator(std::string& path);
// The same for a NUL-terminated path in a buffer of size bytes; nothing is
// appended when the separator and the NUL would not fit.
void EnsureTrailingSeparator(char* path, size_t size);

}  // namespace platform
