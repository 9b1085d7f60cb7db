// The rule tables of the correction pass and of the question pass.
//
// The correction pass runs after the sentence rules: table 1 over the words,
// table 2 over the segment heads after grouping, table 3 over the words again
// after ungrouping. A row with action code 0 rewrites tags by its replacement;
// any other code selects an action of the correction pass, which may fall
// back to the row's replacement. Each array ends with a row whose pattern is
// NULL; the array sizes count that end row. Row numbers (from 0) are the
// numbers the pass's actions are known by.
#pragma once

#include "translation/parser/pattern_rule.h"
#include "translation/parser/preposition_case.h"

extern const PATTERN_RULE g_correction_rules1[144];
extern const PATTERN_RULE g_correction_rules2[183];
extern const PATTERN_RULE g_correction_rules3[111];

// The question pass runs for sentences that end in '?'. Its table holds no
// rows, only the end row, so the pass changes nothing.
extern const PATTERN_RULE g_question_rules[1];

namespace qx::parser {

// The preposition case of correction table 3 (the code of rows 68 and 69).
extern const std::array<PrepositionCase, kPrepositionCaseRows> kCorrectionPrepositionCases;

}  // namespace qx::parser
