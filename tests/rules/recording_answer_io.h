// The answers' console of the rule tests (the shared fake console, which
// records every event), and word records as the finder leaves them.
#pragma once

#include <cstdio>
#include <cstring>

#include "kernel/word.h"
#include "tests/support/fake_console.h"

namespace qx::test {

using RecordingAnswerIo = FakeConsole;

// A word record with a text and a tag, as the finder leaves it for the
// answers to read.
inline in_word TestWord(const char* text, unsigned char tag = 'N') {
  in_word w{};
  std::snprintf(w.text, sizeof w.text, "%s", text);
  w.len = static_cast<int16_t>(std::strlen(w.text));
  w.tag = tag;
  return w;
}

}  // namespace qx::test
