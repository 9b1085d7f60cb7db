// The parser frame: the sentence as the engine's word queue and as a word
// array with a parallel tag string, and the rule passes that correct and
// enrich the words' tags. CParser holds the frame, CEnParser the English tag
// conventions and CEnRuleParser the rule passes.
//
// The passes are filled in part by part; until then each keeps its place in
// Parse with a body that leaves the sentence as the finder made it.
#pragma once

#include <cstdint>
#include <memory>

#include "kernel/engine_binding.h"
#include "kernel/queue.h"
#include "kernel/qx_export.h"
#include "kernel/strlex.h"

class CKernelEngine;
struct ENGINE_SETTINGS;
struct DIC_SYSTEM;
struct in_word;

constexpr int kParserWordSlots = 515;
constexpr int kParserTagBytes = 517;

class QX_EXPORT CParser : public CEngineBinding {
 public:
  explicit CParser(const char* name);
  virtual ~CParser();
  CParser(const CParser&) = delete;
  CParser& operator=(const CParser&) = delete;

  // 1 bound (also for a NULL engine, which binds nothing), 0 when the tag
  // strings cannot be allocated.
  short OpenParser(CKernelEngine* engine);
  void CloseParser();

  // Runs the sentence rules and, when they hand back exactly 1, the
  // correction, word-model and final passes.
  virtual void Parse(short final_char, short arg2);
  virtual short ApplySentenceRules();
  virtual short ApplyQuestionRules();
  virtual short ApplyCorrectionRules();
  virtual short ApplyFinalRules();
  virtual short ApplyWordModels();
  virtual void ApplySegmentRules();
  // Bullet detection over a line's token queue; 0 when none.
  virtual short DetectBullet(QUE** const queue, short* pos);

  // The binding to the program engine (engine, settings, dicsys, queue,
  // is_open) comes from CEngineBinding.
  in_word* words[kParserWordSlots] = {};
  in_word* words2[kParserWordSlots] = {};
  short changed = 0;
  char name[5] = {};
  CStrLex lex;
  short count = 0;
  short count2 = 0;
  char* tags = nullptr;
  char* tags2 = nullptr;
  short final_char = 0;
  short parse_arg2 = 0;

 private:
  // Owners of the two tag strings while the parser is open.
  std::unique_ptr<char[]> tags_store_;
  std::unique_ptr<char[]> tags2_store_;
};

class QX_EXPORT CEnParser : public CParser {
 public:
  CEnParser();
  ~CEnParser() override;
};

class QX_EXPORT CEnRuleParser : public CEnParser {
 public:
  CEnRuleParser();
  ~CEnRuleParser() override;

  short ApplySentenceRules() override;
  short ApplyCorrectionRules() override;
  short ApplyFinalRules() override;
  short ApplyWordModels() override;
  void ApplySegmentRules() override;
};
