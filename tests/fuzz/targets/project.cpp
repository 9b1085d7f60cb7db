// Project files: taken apart by the parser, then loaded by a freshly
// started engine (a project replaces the settings, the dictionary lists
// and the word buffers) from the scratch directory, and read as a project
// that has moved. When the last byte is odd the header's checksum is put
// right first, so the fuzzer reaches the record behind it.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/project_header.h"
#include "tests/fuzz/fuzz_support.h"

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
  {
    qxfuzz::StartedEngine e;
    e->LoadProject("fuzz.pro");
  }
  {
    qxfuzz::StartedEngine e;
    e->ReadProjectData(bytes.data(), bytes.size(), "/moved/away/work.pro");
    e->ReadProjectData(bytes.data(), bytes.size(), "noext");
  }
  return 0;
}
