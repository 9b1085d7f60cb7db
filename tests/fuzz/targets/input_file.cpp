// An input file read from a position: the first line is an option line
// (start and end lines and columns, offsets, line length), the rest is the
// file, read by the input-file reader and handed to the line handler.
#include <cstdio>
#include <string>

#include "engine/engine.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16384) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  size_t end = bytes.find('\n');
  if (end == std::string::npos) end = bytes.size();
  const std::string options = qxfuzz::Text(data, end, 512);
  std::string file = end < bytes.size() ? bytes.substr(end + 1) : std::string();
  if (file.empty()) return 0;

  CEngine& e = qxfuzz::Engine();
  e.ApplyInputOptionText(options.c_str());
  FILE* in = fmemopen(file.data(), file.size(), "rb");
  if (in == nullptr) return 0;
  e.input_file = in;
  e.ReadInputFile(0);
  qxfuzz::FinishLines(e);
  e.input_file = nullptr;
  std::fclose(in);
  return 0;
}
