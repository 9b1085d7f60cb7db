// Console helpers of the engine: a message and a yes/no question on
// standard error.
#include <cstdio>

#include "engine/engine.h"
#include "kernel/utils.h"
#include "platform/console.h"

int CEngine::ShowMessage(const char* text) {
  std::fflush(stdout);
  return std::fprintf(stderr, "\n%s\n", text != nullptr ? text : "");
}

short CEngine::AskYesNo(const char* text) {
  std::fflush(stdout);
  std::fprintf(stderr, "\n%s >", text != nullptr ? text : "");
  std::fflush(stderr);
  // One key from the terminal; piped input is never taken for an answer.
  int key = platform::ReadKeyNoEcho();
  if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
  if (key == 'Y') return kAnswerYes;
  if (key == 'C') return kAnswerCancel;
  return kAnswerNo;
}
