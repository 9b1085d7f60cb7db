// Project files: taken apart by the parser, then loaded by a freshly
// started engine (a project replaces the settings, the dictionary lists
// and the word buffers) from the scratch directory, which then runs a few
// lines under the loaded settings as a run of the program does, and read
// as a project that has moved. When the last byte is odd the header's
// checksum is put right first, so the fuzzer reaches the record behind it.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/project_header.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Questions, sentences over two lines, markers, a no-translate block and a
// line of the small lexicon's combinations.
constexpr char kLines[] =
    "What is a cat?\n"
    "The dog is happy. It ran on\n"
    "ahead, and the cat food bowl is blue!\n"
    "{~\n"
    "Is the cat well-known?\n"
    "~}\n"
    "You turn up, make a dish or go on ahead; 12 ox sleep.\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  std::vector<uint8_t> bytes(data, data + size);
  if (size >= sizeof(PROJECT_HEADER) && (data[size - 1] & 1) != 0) {
    PROJECT_HEADER header;
    std::memcpy(&header, bytes.data(), sizeof(header));
    const uint16_t sum = project_header_sum(&header);
    std::memcpy(bytes.data() + offsetof(PROJECT_HEADER, checksum), &sum, sizeof(sum));
  }
  auto contents = std::make_unique<PROJECT_CONTENTS>();
  ParseProjectFile(bytes.data(), bytes.size(), true, contents.get());
  ParseProjectFile(bytes.data(), bytes.size(), false, contents.get());

  qxfuzz::PrepareEngineFiles();
  const std::string path = qxfuzz::ScratchPath("fuzz.pro");
  if (!qxfuzz::WriteFile(path, bytes.data(), bytes.size())) return 0;
  static const bool lines_written = qxfuzz::WriteFile(qxfuzz::ScratchPath("lines.txt"), std::string(kLines));
  if (!lines_written) return 0;
  {
    qxfuzz::StartedEngine e;
    if (e->LoadProject("fuzz.pro") == 0) {
      // As start-up goes on after the options: the line table for the
      // loaded settings, then the run from an input file to an output file.
      e->ResetLines();
      e->input_from_file = 1;
      e->Run(0, "lines.txt", "/dev/null");
    }
  }
  {
    qxfuzz::StartedEngine e;
    e->ReadProjectData(bytes.data(), bytes.size(), "/moved/away/work.pro");
    e->ReadProjectData(bytes.data(), bytes.size(), "noext");
  }
  return 0;
}
