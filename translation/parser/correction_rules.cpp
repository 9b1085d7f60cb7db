// The correction pass: table 1 over the words, table 2 over the segment heads
// after grouping (with the question pass for questions), table 3 over the
// words again after ungrouping. The actions settle agreement, verb readings,
// adverb and particle readings and the case of prepositions.
//
// The article words that codes 4 and 5 of table 3 would build are never
// placed in the sentence, so they are not built at all.
#include "translation/parser/correction_rules.h"

#include "translation/parser/correction_tables.h"
#include "translation/parser/late_action.h"
#include "translation/parser/parser.h"
#include "translation/parser/rule_pass.h"

using namespace qx::parser;

RuleNext qx::parser::CorrectionAction(int table, CParser& parser, const PassMatch& m) {
  const LateTable late = table == 1   ? LateTable::kCorrection1
                         : table == 2 ? LateTable::kCorrection2
                                      : LateTable::kCorrection3;
  bool leaves_current = false;
  return RunLateAction(late, parser, m, false, leaves_current);
}

short CEnRuleParser::ApplyCorrectionRules() {
  RebuildWords();
  const RuleScan words_scan{0, -1};
  RunRulePass(*this, CompiledRuleTable::Of(g_correction_rules1), words_scan,
              [this](const PassMatch& m) { return CorrectionAction(1, *this, m); });
  if (changed) RebuildWords();
  count = GroupSegmentsAlt(queue, words, tags);
  if (final_char == '?') {
    changed = ApplyQuestionRules();
    if (changed) RebuildWords();
  }
  RunRulePass(*this, CompiledRuleTable::Of(g_correction_rules2), words_scan,
              [this](const PassMatch& m) { return CorrectionAction(2, *this, m); });
  if (changed) RebuildWords();
  UnmergeSentence();
  RebuildWords();
  RunRulePass(*this, CompiledRuleTable::Of(g_correction_rules3), words_scan,
              [this](const PassMatch& m) { return CorrectionAction(3, *this, m); });
  if (changed) RebuildWords();
  return 1;
}

short CEnRuleParser::ApplyQuestionRules() {
  changed = 0;
  RunRulePass(*this, CompiledRuleTable::Of(g_question_rules), RuleScan{0, -1});
  return changed;
}
