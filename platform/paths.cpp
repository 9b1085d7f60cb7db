#include "platform/paths.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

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
  if (n > 0 && n + 1 < size && path[n - 1] != '/') {
    path[n] = '/';
    path[n + 1] = '\0';
  }
}

std::string CurrentDirectory() {
  std::vector<char> buffer(PATH_MAX);
  if (getcwd(buffer.data(), buffer.size()) == nullptr) return std::string();
  return std::string(buffer.data());
}

bool ChangeDirectory(const char* path) { return path != nullptr && chdir(path) == 0; }

std::string ProgramDirectory(const char* argv0) {
  std::vector<char> buffer(PATH_MAX + 1);
  ssize_t length = readlink("/proc/self/exe", buffer.data(), PATH_MAX);
  std::string path;
  if (length > 0) {
    path.assign(buffer.data(), static_cast<size_t>(length));
  } else if (argv0 != nullptr && *argv0 != '\0') {
    path = argv0;
  }
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) {
    std::string directory = CurrentDirectory();
    EnsureTrailingSeparator(directory);
    return directory;
  }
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

}  // namespace platform
