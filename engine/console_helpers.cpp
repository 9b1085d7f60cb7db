// Console helpers of the engine.
#include <cstdio>

#include "engine/engine.h"

int CEngine::ShowMessage(const char* text) {
  std::fflush(stdout);
  return std::fprintf(stderr, "\n%s\n", text);
}
