// The translation engine the program creates once. It joins the English
// generator, the English rule parser and the German finder, all bound to the
// same engine (settings record, dictionary system, sentence word queue), and
// runs the whole pipeline over the sentence in the word queue.
#pragma once

#include "kernel/queue.h"
#include "kernel/qx_export.h"
#include "translation/finder/de_finder.h"
#include "translation/generator/gener.h"
#include "translation/parser/parser.h"

class CKernelEngine;
struct in_word;

class QX_EXPORT CDeEnEngine : public CEnGener, public CEnRuleParser, public CDeFinder {
 public:
  CDeEnEngine();
  // Destroys the finder part, the parser part and the generator part, in
  // that order; deleting through a pointer to any part destroys the whole.
  ~CDeEnEngine() override;

  // 1 when all three parts opened; otherwise the current is_open (0 on a
  // fresh object), and the parts opened so far stay open.
  short OpenEngine(CKernelEngine* engine);
  void CloseEngine();
  // Lookup, word models, then (unless parsing is off) the parse; the
  // generation; then (unless parsing is off) the segment rules and the
  // post-generation.
  void Translate(short final_char, short mode);

  in_word* _FindWord(short mode, in_word* w, in_word** prev);
  in_word* _FindWordw(short mode, in_word* w, in_word** prev);
  short _ParseBullets(QUE** const queue, short* pos);
  // No paradigm generation: always -1.
  short _GetParadigm(short a, short b, const char* text, short c, short d, char* out);

  short is_open = 0;
};

// The one translation engine of the program; NULL while none is open.
QX_EXPORT extern CDeEnEngine* g_de_en_engine;
