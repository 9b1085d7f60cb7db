// A line through the line handler and the whole translation: tokenizer,
// finder (and the passes that follow it as they are built), output
// assembly and, with -F, the layout. The first byte chooses output
// settings; the rest is one line.
#include <string>

#include "engine/engine.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t flags = data[0];
  std::string line = qxfuzz::Text(data + 1, size - 1, kTextBufferSize - 3);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  line += '\n';
  CEngine& e = qxfuzz::Engine();
  ENGINE_SETTINGS& s = *e.settings;
  s.output_format = flags & 0x01 ? 1 : 0;
  s.multi_meanings = flags & 0x02 ? 1 : 0;
  s.mark_alternatives = flags & 0x04 ? 1 : 0;
  s.no_parse = flags & 0x08 ? 1 : 0;
  s.latin_output = flags & 0x10 ? 1 : 0;
  s.keep_unknown = flags & 0x20 ? 1 : 0;
  s.line_mode = flags & 0x40 ? 1 : 0;
  s.output_code_page = flags & 0x80 ? 6 : 0;
  e.HandleLine(line.data(), static_cast<short>(line.size()), 0);
  qxfuzz::FinishLines(e);
  return 0;
}
