// Console text: read as the console reader reads standard input (lines of
// at most the line length, NUL bytes as blanks, the input log), handed to
// the line handler (marker and option lines, sentence assembly), and
// translated and written as at the end of a run.
#include <unistd.h>

#include <cstdio>

#include "engine/engine.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 16384) return 0;
  CEngine& e = qxfuzz::Engine();
  FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (in == nullptr) return 0;
  FILE* console = stdin;
  stdin = in;
  e.ReadConsole();
  stdin = console;
  std::fclose(in);
  qxfuzz::FinishLines(e);
  unlink("input.txt");  // the input log of the scratch directory
  return 0;
}
