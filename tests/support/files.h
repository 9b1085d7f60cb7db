#pragma once

#include <string>

namespace qxtest {

// A fresh directory under the temporary directory, removed with its content.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string ReadFile(const std::string& path);
bool WriteFile(const std::string& path, const std::string& content);
bool FileExists(const std::string& path);
// Writes an executable shell script.
bool WriteScript(const std::string& path, const std::string& body);

// The directory the programs are built into.
std::string BinDir();

}  // namespace qxtest
