// The rule passes of the English parser. The sentence rules are installed
// from above in the run context (they hand back 1 at the end of their main path, so the later
// passes run for every sentence). The correction, word-model and final
// passes are in correction_rules.cpp, word_models.cpp and final_rules.cpp,
// the segment rules in segments.cpp.
#include "translation/parser/parser.h"

CEnRuleParser::CEnRuleParser() = default;
CEnRuleParser::~CEnRuleParser() = default;

short CEnRuleParser::ApplySentenceRules() {
  const qx::parser::ParseContext& ctx = context();
  return ctx.sentence_rules ? ctx.sentence_rules(*this) : 1;
}
