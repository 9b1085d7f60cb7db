// The help page: a text file shown on standard error.
#include <cstdio>
#include <cstring>

#include "engine/engine.h"
#include "engine/engine_limits.h"
#include "engine/engine_texts.h"

short CEngine::ShowHelpFile(const char* name) {
  if (name == nullptr) return 0;
  FILE* file = std::fopen(name, "r");
  if (file == nullptr) return 0;
  char line[kHelpLineSize];
  bool at_line_start = true;
  // A last line without a line end is shown too. A line longer than one read
  // arrives in pieces; only the start of a line is tested for the marks.
  while (std::fgets(line, sizeof(line), file) != nullptr) {
    bool starts = at_line_start;
    size_t n = std::strlen(line);
    at_line_start = n > 0 && line[n - 1] == '\n';
    if (starts && line[0] == '*') continue;
    if (starts && line[0] == '@' && line[1] == '.') {
      std::fflush(stdout);
      std::fputs(ConsoleText(PressAnyKeyText(settings->help_language)).c_str(), stderr);
      std::fflush(stderr);
      std::getchar();
      continue;
    }
    std::fputs(line, stderr);
  }
  std::fclose(file);
  return 0;
}
