// The generator: chooses a target word for every translated word of the
// sentence (Generate) and, after the parser's segment rules, drops deleted
// words and inflects the rest (PostGenerate). CGener drives both passes;
// CEnGener is the English generator.
//
// The passes are filled in part by part; until then they keep their place
// in the pipeline with bodies that leave the sentence unchanged.
#pragma once

#include "kernel/engine_binding.h"
#include "kernel/queue.h"
#include "kernel/qx_export.h"

class CKernelEngine;
struct ENGINE_SETTINGS;
struct DIC_SYSTEM;
struct in_word;

class QX_EXPORT CGener : public CEngineBinding {
 public:
  explicit CGener(const char* lang);
  virtual ~CGener();
  CGener(const CGener&) = delete;
  CGener& operator=(const CGener&) = delete;

  // Returns is_open: 1 bound, 0 for a NULL engine.
  virtual short OpenGener(CKernelEngine* engine);
  virtual void CloseGener();
  virtual void Generate(short mode);
  // Returns the last record of the sentence.
  virtual in_word* PostGenerate();

  // The binding to the program engine (engine, settings, dicsys, queue,
  // is_open) comes from CEngineBinding.
  char lang[5] = {};
  short reserved = 0;
  short mode = 0;
  char append_buf[2] = {};
  short has_alternatives = 0;
  char code[5] = " .";
  char spare[3] = "  ";
};

class QX_EXPORT CEnGener : public CGener {
 public:
  CEnGener();
  ~CEnGener() override;
};
