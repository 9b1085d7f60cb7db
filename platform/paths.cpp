/*
 * Wraps POSIX calls for paths, the working directory and file status, reporting failure as false,
 * nullptr or an empty string rather than throwing. ProgramDirectory falls back on CurrentDirectory
 * and EnsureTrailingSeparator. Each stream opener checks the file's type or identity with fstat on
 * the descriptor it opened, before it empties the file or hands it to fdopen. Once the descriptor
 * is open, each failure closes it.
 */
#include "platform/paths.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

void EnsureTrailingSeparator(std::string& path) {
  if (!path.empty() && path.back() != '/') path += '/';
}

void EnsureTrailingSeparator(char* path, size_t size) {
  if (path == nullptr) return;
  size_t n = strnlen(path, size);
  // The path, the '/' and the NUL need n + 2 bytes: with size 5, "abc" (n 3) becomes "abc/", while
  // "abcd" is left as it is.
  if (n > 0 && n + 1 < size && path[n - 1] != '/') {
    path[n] = '/';
    path[n + 1] = '\0';
  }
}

std::string CurrentDirectory() {
  std::vector<char> buffer(PATH_MAX);
  // A directory longer than PATH_MAX makes getcwd fail, and the result is then "".
  if (getcwd(buffer.data(), buffer.size()) == nullptr) return std::string();
  return std::string(buffer.data());
}

bool ChangeDirectory(const char* path) { return path != nullptr && chdir(path) == 0; }

std::string ProgramDirectory(const char* argv0) {
  std::vector<char> buffer(PATH_MAX + 1);
  // readlink adds no NUL, so the returned length bounds the copy; a failure (-1) falls back on
  // argv0.
  ssize_t length = readlink("/proc/self/exe", buffer.data(), PATH_MAX);
  std::string path;
  if (length > 0) {
    path.assign(buffer.data(), static_cast<size_t>(length));
  } else if (argv0 != nullptr && *argv0 != '\0') {
    path = argv0;
  }
  // With no slash (a bare name, or nothing at all) the current directory is used; it stays "" when
  // that cannot be read, since EnsureTrailingSeparator leaves "" unchanged.
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) {
    std::string directory = CurrentDirectory();
    EnsureTrailingSeparator(directory);
    return directory;
  }
  // Keeps the slash: "/usr/bin/tool" gives "/usr/bin/".
  return path.substr(0, slash + 1);
}

const char* GetEnvironment(const char* name) { return name != nullptr ? std::getenv(name) : nullptr; }

bool PathExists(const char* path) {
  struct stat info;
  return path != nullptr && stat(path, &info) == 0;
}

bool IsDirectory(const char* path) {
  struct stat info;
  return path != nullptr && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileModificationTime(const char* path, int64_t* seconds) {
  struct stat info;
  if (path == nullptr || stat(path, &info) != 0) return false;
  if (seconds != nullptr) *seconds = static_cast<int64_t>(info.st_mtime);
  return true;
}

std::FILE* OpenRegularFile(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr || (mode[0] != 'r' && mode[0] != 'a')) {
    errno = EINVAL;
    return nullptr;
  }
  // A '+' anywhere in the mode asks for both directions: "a+" gives O_RDWR | O_CREAT | O_APPEND,
  // and "rb" gives O_RDONLY.
  const bool update = std::strchr(mode, '+') != nullptr;
  int flags = update ? O_RDWR : (mode[0] == 'r' ? O_RDONLY : O_WRONLY);
  if (mode[0] == 'a') flags |= O_CREAT | O_APPEND;
  // Non-blocking, so that a FIFO without a peer cannot hold the open; the
  // flag is taken off again once the file is known to be regular.
  int fd = ::open(path, flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  struct stat info;
  bool examined = fstat(fd, &info) == 0;
  if (!examined || !S_ISREG(info.st_mode)) {
    int error = examined && S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    errno = error;
    return nullptr;
  }
  int status = fcntl(fd, F_GETFL);
  if (status != -1) fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  std::FILE* stream = fdopen(fd, mode);
  if (stream == nullptr) ::close(fd);
  return stream;
}

bool RegularFileId(std::FILE* stream, FileId* id) {
  if (stream == nullptr) return false;
  int fd = fileno(stream);
  struct stat info;
  if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if (id != nullptr) {
    id->device = static_cast<uint64_t>(info.st_dev);
    id->inode = static_cast<uint64_t>(info.st_ino);
  }
  return true;
}

std::FILE* OpenOutputStream(const char* path, bool append, std::FILE* keep, bool* is_keep) {
  if (is_keep != nullptr) *is_keep = false;
  if (path == nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  // Opened without O_TRUNC: a new file is emptied only once it is known not
  // to be the file to keep.
  int fd = ::open(path, O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : 0), 0666);
  if (fd < 0) return nullptr;
  FileId kept;
  if (RegularFileId(keep, &kept)) {
    struct stat info;
    // The same device and inode mean the same file even under another name or link, so the file
    // open on keep is not emptied here.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_dev) == kept.device &&
        static_cast<uint64_t>(info.st_ino) == kept.inode) {
      ::close(fd);
      // This case sets no errno of its own; is_keep tells it apart from a failure.
      if (is_keep != nullptr) *is_keep = true;
      return nullptr;
    }
  }
  if (!append) {
    // As "w" does: a regular file is emptied; a device or a pipe has
    // nothing to empty.
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ftruncate(fd, 0) != 0) {
      int error = errno;
      ::close(fd);
      errno = error;
      return nullptr;
    }
  }
  std::FILE* stream = fdopen(fd, append ? "a" : "w");
  if (stream == nullptr) {
    int error = errno;
    ::close(fd);
    errno = error;
  }
  return stream;
}

void HoldClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    // Only a descriptor that fcntl reports as EBADF is treated as closed; an open one, or any
    // other fcntl error, is left alone.
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // Standard input opened for writing only, the outputs for reading only:
    // their use fails with EBADF, as it did while they were closed.
    int held = ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    // open takes the lowest free number, which is fd itself once the lower streams are held;
    // otherwise dup2 moves it there.
    if (held >= 0 && held != fd) {
      dup2(held, fd);
      ::close(held);
    }
  }
}

}  // namespace platform
