// The translation engine's frame. The finder, parser and generator passes
// join here as they are built; until then a sentence passes through
// untranslated and opening always succeeds.
#include "translation/de_en_engine.h"

CDeEnEngine* g_de_en_engine = nullptr;

CDeEnEngine::CDeEnEngine() = default;

CDeEnEngine::~CDeEnEngine() = default;

short CDeEnEngine::OpenEngine(CKernelEngine* engine) {
  if (is_open) CloseEngine();
  if (engine == nullptr) return is_open;
  engine_ = engine;
  is_open = 1;
  return 1;
}

void CDeEnEngine::CloseEngine() {
  engine_ = nullptr;
  is_open = 0;
}

void CDeEnEngine::Translate(short /*final_char*/, short /*mode*/) {}

short CDeEnEngine::_ParseBullets(QUE** const /*queue*/, short* /*pos*/) { return 0; }

short CDeEnEngine::_GetParadigm(short, short, const char*, short, short, char*) { return -1; }
