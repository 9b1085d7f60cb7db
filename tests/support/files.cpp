/*
 * Filesystem helpers for tests: a temporary directory that removes itself recursively, whole-file
 * binary reads and writes, an existence check, executable shell scripts, and the program directory
 * taken from the environment or the build.
 */
#include "tests/support/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qxtest {

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qxtest-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so the buffer must be writable; on failure path_ stays
  // empty.
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing.
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out);
}

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool WriteScript(const std::string& path, const std::string& body) {
  return WriteFile(path, "#!/bin/sh\n" + body) && chmod(path.c_str(), 0755) == 0;
}

std::string BinDir() {
  const char* dir = std::getenv("QX_BIN_DIR");
  // An unset or empty QX_BIN_DIR falls back to the build's QX_BIN_DIR.
  return dir != nullptr && *dir != '\0' ? dir : QX_BIN_DIR;
}

}  // namespace qxtest
