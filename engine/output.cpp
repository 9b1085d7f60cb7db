// Writing: every text the engine writes goes through WriteText, to the
// output file when there is one, else to standard output.
#include <cstdio>
#include <string>

#include "engine/engine.h"

short CEngine::WriteSentence(short /*mode*/, short /*with_end*/, const char* /*end_text*/,
                             short /*line_count*/) {
  return 2;  // the output layout joins here; the text is only prepared
}

short CEngine::PutText(const char* text) {
  std::string converted(text);
  ConvertOutput(converted.c_str(), converted.data());
  return WriteText(converted.c_str());
}

short CEngine::PutTextAnsi(const char* text) {
  std::string converted(text);
  ConvertAnsiOutput(converted.c_str(), converted.data());
  return WriteText(converted.c_str());
}

short CEngine::WriteText(const char* text) {
  if (settings->echo_output && !stdout_is_tty) std::fprintf(stderr, "%s", text);
  if (output_to_file) return WriteToOutputFile(text);
  std::fprintf(stdout, "%s", text);
  return 1;
}

short CEngine::WriteToOutputFile(const char* text) {
  if (text[0] == '\0' || output_file == nullptr) return 0;
  std::fputs(text, output_file);
  ++settings->run_counters.writes;
  return 1;
}
