// The sentence rules of one sentence: the word rules and the phrase rules
// over its words, then, after grouping, the clause rules over the segment
// heads; each matching row rewrites tags or runs its action.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rules/action_dispatch.h"
#include "rules/rule_action.h"

class CEnRuleParser;

namespace qx::rules {

// The sentence rule pass over the parser's sentence (its word queue). Hands
// back 1 at the end of its main path, after the wait for a key, and 0 when an
// action ended the pass early.
short ApplySentenceRulePass(CEnRuleParser& parser);

// Makes every CEnRuleParser run the pass above as its sentence rules.
void InstallSentenceRules();

// Called for every row that fires (its pattern matched), before its action
// or replacement runs: the table, the row number, the start entry and the
// last matched entry. Off (NULL) unless a test or a debugging session sets
// it.
using SentenceRuleTrace = void (*)(RuleTable table, std::size_t row, int start, int end);
void SetSentenceRuleTrace(SentenceRuleTrace trace);

// What a code does in a table (the pass uses DispatchFor).
using DispatchLookup = const DispatchEntry& (*)(RuleTable table, std::uint8_t code);

// The rule loop of one table, rule-major over the start entries 0 .. count
// - 1 + bound_from_count (0 for the word and phrase rules, -1 for the clause
// rules), with the given rows and dispatch; the pass runs it for each table.
// Returns false when an action ended the pass.
bool RunRuleTable(CEnRuleParser& parser, RuleTable table, const PATTERN_RULE* rows, short bound_from_count,
                  DispatchLookup lookup, AnswerIo& io);

}  // namespace qx::rules
