// The translation engine the program creates once: it runs the lookup,
// parse and generation passes over the sentence in the engine's word queue.
#pragma once

#include "kernel/queue.h"
#include "kernel/qx_export.h"

class CKernelEngine;
struct in_word;

class QX_EXPORT CDeEnEngine {
 public:
  CDeEnEngine();
  virtual ~CDeEnEngine();

  // 1 when open, 0 when a part could not be opened.
  short OpenEngine(CKernelEngine* engine);
  void CloseEngine();
  void Translate(short final_char, short mode);
  short _ParseBullets(QUE** const queue, short* pos);
  short _GetParadigm(short a, short b, const char* text, short c, short d, char* out);

  short is_open = 0;

 private:
  CKernelEngine* engine_ = nullptr;
};

// The one translation engine of the program; NULL while none is open.
extern CDeEnEngine* g_de_en_engine;
