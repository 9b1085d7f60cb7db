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
// errno set (EISDIR for a directory, EINVAL for the others).
std::FILE* OpenRegularFile(const char* path, const char* mode);

// What tells one file from another however it is named (a second name, a
// hard or symbolic link): its device and inode numbers.
struct FileId {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool operator==(const FileId&) const = default;
};

// The identity of the file open on a stream; false when the stream is null
// or its file is no regular file (a terminal, a pipe, a device).
bool RegularFileId(std::FILE* stream, FileId* id);

// Opens a file for writing as fopen does with "a" (append) or "w", creating
// it when it is missing, except that a regular file that is the file open
// on `keep` (a stream, or nullptr) is neither emptied nor written: nullptr
// is returned and *is_keep set. Any other failure gives nullptr with errno
// set and *is_keep false. The file is examined on the descriptor that was
// opened, before anything is emptied, so no second look can be misled.
std::FILE* OpenOutputStream(const char* path, bool append, std::FILE* keep, bool* is_keep);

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
