// The sentence rules of one sentence: the word rules and the phrase rules
// over its words, then, after grouping, the clause rules over the segment
// heads; each matching row rewrites tags or runs its action.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rules/driver/action_dispatch.h"
#include "rules/driver/rule_action.h"
#include "rules/driver/run_context.h"

class CEnRuleParser;

namespace qx::rules {

// The sentence rule pass over the parser's sentence (its word queue), in
// the run context that the parser serves (its run_context), which is also
// the context of the engine the kernel serves. Hands back 1 at the end of
// its main path, after the wait for a key, and 0 when an action ended the
// pass early.
short ApplySentenceRulePass(CEnRuleParser& parser, RunContext& context);

// Makes every parser served by the context run the pass above as its
// sentence rules (a RunContext is made with them installed).
void InstallSentenceRules(RunContext& context);

// What a code does in a table (the pass uses DispatchFor).
using DispatchLookup = const DispatchEntry& (*)(RuleTable table, std::uint8_t code);

// The rule loop of one table, rule-major over the start entries 0 .. count
// - 1 + bound_from_count (0 for the word and phrase rules, -1 for the clause
// rules), with the given rows and dispatch, in the parser's run context;
// the pass runs it for each table. Returns false when an action ended the
// pass.
bool RunRuleTable(CEnRuleParser& parser, RuleTable table, const PATTERN_RULE* rows, short bound_from_count,
                  DispatchLookup lookup, RunContext& context);

}  // namespace qx::rules
