// Code-page dispatch: input lines are converted to the internal code page as
// they arrive, and written text back to the output code page. The choice of
// kernel converter by code page and language side joins here; until then
// text passes through unchanged.
#include <cstring>

#include "engine/engine.h"

namespace {

char* PassThrough(const char* in, char* out) {
  if (in != out) std::memmove(out, in, std::strlen(in) + 1);
  return out;
}

}  // namespace

char* CEngine::ConvertInput(const char* in, char* out) { return PassThrough(in, out); }

char* CEngine::ConvertOutput(const char* in, char* out) { return PassThrough(in, out); }

char* CEngine::ConvertAnsiOutput(const char* in, char* out) { return PassThrough(in, out); }
