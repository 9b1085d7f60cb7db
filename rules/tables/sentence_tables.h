// The sentence rule tables: the grammar knowledge of the tagger.
//
// Every sentence runs through the word rules, then the phrase rules, both
// over its words; after grouping, the clause rules run over the segment
// heads. The rows of a table are tried in order. A row with action code 0
// rewrites tags by its replacement; any other code selects an action of the
// sentence rules (the word and phrase tables share some code numbers with
// different actions), and an action may hand the match to the row's
// replacement. A row with a code, no action and no replacement has no
// effect. Each array ends with a row whose pattern is NULL; the array sizes
// count that end row. Row numbers (from 0) are the numbers the actions are
// known by.
#pragma once

#include "translation/parser/pattern_rule.h"

extern const PATTERN_RULE g_word_rules[672];
extern const PATTERN_RULE g_phrase_rules[359];
extern const PATTERN_RULE g_clause_rules[104];

namespace qx::rules {

// Row 75 of the word rules names a word that this system does not know. The
// row is kept so that the rows after it keep their numbers; its pattern is a
// text that is never closed, which never matches.
constexpr int kPlaceholderWordRow = 75;
inline constexpr char kNeverMatchingPattern[] = "`";

}  // namespace qx::rules
