// Shared pieces of the fuzz targets: a scratch directory of the process,
// files written into it, small dictionaries made by the project's own
// compiler, and an engine started as the program starts it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/fake_console.h"
#include "tests/support/test_engine.h"

class CEngine;
struct ENGINE_SETTINGS;

namespace qxfuzz {

// The process's scratch directory (made on first use, removed at exit).
const std::string& ScratchDir();
// A path in the scratch directory.
std::string ScratchPath(const std::string& name);
bool WriteFile(const std::string& path, const void* data, size_t size);
inline bool WriteFile(const std::string& path, const std::string& text) {
  return WriteFile(path, text.data(), text.size());
}

// The lines of the small lexicon the engine targets look words up in.
const std::vector<std::string>& LexiconLines();
// A dictionary image of lines by the project's compiler; empty when the
// compiler refuses the lines. depth 2 or 3; language "EN", "ENEN", "RU" or
// "DE".
std::string DictionaryImage(const std::vector<std::string>& lines, int depth, const std::string& language,
                            char kind);

// The fuzz input as text: NUL-terminated, at most max bytes.
std::string Text(const uint8_t* data, size_t size, size_t max);

// Writes the prefix list, the word buffers and both default dictionaries
// (from the small lexicon) into the scratch directory and makes it the
// working, program and library directory. Once per process.
void PrepareEngineFiles();

// Makes PrepareEngineFiles copy the shipped dictionaries, prefix lists and
// word buffers of the build's program directory instead, so that the rules
// see the tags and class bits of the real lexicon. Call it before the first
// engine starts.
void UseShippedLexicon();

// Makes PrepareEngineFiles compile the small lexicon for another target
// language (EN, not English into English), so that the rows and the
// generator run as written for such a language: words left out, moved or
// put into a prefix text. Call it before the first engine starts.
void UseLexiconOfAnotherLanguage();

// An engine started with "-SE-" as the program starts it, on the files of
// PrepareEngineFiles; its output goes to /dev/null. Only one engine may be
// alive at a time (the kernel's globals are the engine's).
class StartedEngine {
 public:
  StartedEngine();
  ~StartedEngine();
  StartedEngine(const StartedEngine&) = delete;
  StartedEngine& operator=(const StartedEngine&) = delete;
  CEngine& operator*() { return *engine_; }
  CEngine* operator->() { return engine_.get(); }
  FILE* null_output() const { return null_output_; }

 private:
  qx::test::TestEngine engine_;
  // The answers' console while fuzzing: nothing is printed, played or
  // recorded and no pause waits; a typed reply is read as the program reads
  // it, through the engine's console reader (the fuzz input then feeds the
  // replies too).
  qx::test::FakeConsole console_;
  FILE* null_output_ = nullptr;
};

// One started engine for the whole process; every call puts its settings
// and line state back to those after start-up, so each input starts alike.
CEngine& Engine();

// Hands what is left in the line table to the translation, as the end of
// a run does.
void FinishLines(CEngine& engine);

// The translate targets' input through the line handler and the whole
// translation: the first byte chooses output settings, the rest is text
// whose lines (each cut to the line buffer) are handed on one by one, so a
// sentence may run over several lines.
void TranslateInput(const uint8_t* data, size_t size);

}  // namespace qxfuzz

// The entry point of every target (libFuzzer's interface).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
