/*
 * Opens, closes and runs the combined engine over its three bases.
 */
#include "translation/de_en_engine.h"

#include "kernel/engine_settings.h"

CDeEnEngine* g_de_en_engine = nullptr;

CDeEnEngine::CDeEnEngine() = default;

// The bases are destroyed in reverse order of construction: finder, parser,
// generator.
CDeEnEngine::~CDeEnEngine() = default;

short CDeEnEngine::OpenEngine(CKernelEngine* engine) {
  // Reopening closes all three parts first, so is_open is 0 if any open then fails.
  if (is_open) CloseEngine();
  if (!OpenGener(engine)) return is_open;
  if (!OpenParser(engine)) return is_open;
  if (!OpenFinder(engine)) return is_open;
  is_open = 1;
  return 1;
}

void CDeEnEngine::CloseEngine() {
  // Parts close in the reverse order of opening.
  CloseFinder();
  CloseParser();
  CloseGener();
  is_open = 0;
}

void CDeEnEngine::Translate(short final_char, short mode) {
  FindWords(mode, nullptr);
  FindWordsw(mode, nullptr);
  // A missing settings record means parsing is on.
  const ENGINE_SETTINGS* record = CFinder::settings;
  bool parse = record == nullptr || record->no_parse == 0;
  if (parse) Parse(final_char, 0);
  Generate(mode);
  if (parse) {
    ApplySegmentRules();
    PostGenerate();
  }
}
