// The rule tables of the final pass.
//
// The final pass runs last: table 1 over the words, table 2 over the segment
// heads after grouping. A row with action code 0 rewrites tags by its
// replacement; any other code selects an action of the final pass, which may
// fall back to the row's replacement (in table 2 only when the row has one).
// Each array ends with a row whose pattern is NULL; the array sizes count that
// end row. Row numbers (from 0) are the numbers the pass's actions are known
// by.
#pragma once

#include "translation/parser/pattern_rule.h"
#include "translation/parser/preposition_case.h"

extern const PATTERN_RULE g_final_rules1[36];
extern const PATTERN_RULE g_final_rules2[122];

namespace qx::parser {

// The preposition case of final table 2 (the code of rows 53 and 54).
extern const std::array<PrepositionCase, kPrepositionCaseRows> kFinalPrepositionCases;

}  // namespace qx::parser
