// Option texts: the command line (arguments split at NUL bytes, joined as
// the program joins them), an option file, and option lines of the input
// text. Option files named inside the input are not opened: a fuzzed name
// could name a device that never ends. (Project files named there are read,
// as the program reads them.)
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_limits.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

class DefaultEngine {
 public:
  explicit DefaultEngine(std::vector<char*>& argv) {
    g_help_requested = 0;
    engine_ = std::make_unique<CEngine>(static_cast<int>(argv.size()) - 1, argv.data());
    engine_->AllocDictionaryLists();
    engine_->SetDefaults();
    engine_->option_file_depth = kMaxOptionFileDepth;
  }
  ~DefaultEngine() { engine_->FreeDictionaryLists(); }
  CEngine& operator*() { return *engine_; }
  CEngine* operator->() { return engine_.get(); }

 private:
  std::unique_ptr<CEngine> engine_;
};

void Inspect(CEngine& e) {
  char list[1024] = "";
  e.FormatDictionaryListOption(list, sizeof(list));
  e.CheckFileNames(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  // Names in the options (projects among them) are taken in the scratch
  // directory.
  static const bool inside = chdir(qxfuzz::ScratchDir().c_str()) == 0;
  if (!inside) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  // The command line: arguments end at NUL bytes.
  std::vector<std::string> args = {"qacore"};
  for (size_t start = 0; start <= bytes.size() && args.size() < 64;) {
    size_t end = bytes.find('\0', start);
    if (end == std::string::npos) end = bytes.size();
    args.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  {
    DefaultEngine e(argv);
    e->ApplyCommandLine();
    Inspect(*e);
  }

  // The same bytes as an option file (read; the files it names are not).
  std::vector<char*> no_args = {argv[0], nullptr};
  const std::string file = qxfuzz::ScratchPath("options");
  if (qxfuzz::WriteFile(file, bytes)) {
    DefaultEngine e(no_args);
    e->option_file_depth = kMaxOptionFileDepth - 1;
    e->ReadOptionFile(file.c_str());
    Inspect(*e);
  }

  // Each line as an option line of the input text.
  {
    DefaultEngine e(no_args);
    const std::string text = qxfuzz::Text(data, size, size);
    for (size_t start = 0; start < text.size();) {
      size_t end = text.find('\n', start);
      end = end == std::string::npos ? text.size() : end + 1;
      e->ApplyInputOptionText(text.substr(start, end - start).c_str());
      start = end;
    }
    Inspect(*e);
  }
  return 0;
}
