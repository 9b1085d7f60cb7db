// The rule passes of the English parser. The sentence rules are installed
// from above (they hand back 1 at the end of their main path, so the later
// passes run for every sentence). The correction, word-model and final
// passes are in correction_rules.cpp, word_models.cpp and final_rules.cpp,
// the segment rules in segments.cpp.
#include "translation/parser/parser.h"

CEnRuleParser::CEnRuleParser() = default;
CEnRuleParser::~CEnRuleParser() = default;

namespace {
SentenceRulePass g_sentence_rule_pass = nullptr;
}  // namespace

void SetSentenceRulePass(SentenceRulePass pass) { g_sentence_rule_pass = pass; }

short CEnRuleParser::ApplySentenceRules() {
  return g_sentence_rule_pass != nullptr ? g_sentence_rule_pass(*this) : 1;
}
