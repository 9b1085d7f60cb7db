// The rule pass of a sentence. The tables run rule-major through the
// parser's rule pass, which tries each row at every start entry (skipping
// entries at which the row's first element cannot match) and re-reads the
// entry count before every try, since actions insert, delete and rebuild.
//
// Rebuilds of the word array free the words a replacement deleted. While an
// action runs, the words it had taken as its roles may be among them, so
// rebuilds inside an action only unlink such words; they are freed when the
// action returns.

#include "rules/driver/sentence_rules.h"

#include <cassert>
#include <vector>

#include "kernel/run_context.h"
#include "kernel/word.h"
#include "rules/answers/answer_output.h"
#include "rules/driver/action_dispatch.h"
#include "rules/tables/sentence_tables.h"
#include "translation/parser/parser.h"
#include "translation/parser/rule_actions.h"
#include "translation/parser/rule_pass.h"

namespace qx::rules {

namespace {

// Runs one action on a match; the roles come from the match as the pass
// took them.
// `current` follows whether the word array is current as the action begins
// (qx::parser::CurrentWords).
RuleNext RunAction(CEnRuleParser& parser, RuleTable table, const PATTERN_RULE* rows, DispatchLookup lookup,
                   RunContext& context, qx::parser::CurrentWords& current, const PassMatch& found) {
  const DispatchEntry& entry = lookup(table, found.row->action);
  if (entry.kind == DispatchKind::kGeneric || entry.action == nullptr) {
    current.After(found, false, RuleNext::Generic());  // the generic replacement writes
    return RuleNext::Generic();
  }
  RuleMatch m{parser,           table,           rows[found.row_index], found.start, found.end,
              found.first_word, found.last_word, found.prev_word,       context.io()};
  // A trace may look at anything between matches: no action is told the
  // array is current while one runs.
  m.words_current = context.sentence_trace == nullptr && current.At(found);
  // The kernel's list edits reach the context through the engine it serves.
  assert(&qx::CurrentKernelRunContext() == &context);
  std::vector<in_word*> dropped;
  std::vector<in_word*>* const outer = context.dropped_words;
  context.dropped_words = &dropped;
  const ActionResult result = entry.action(m);
  context.dropped_words = outer;
  for (in_word* w : dropped) qx::free_word_record(w);
  RuleNext next = RuleNext::Generic();
  switch (result) {
    case ActionResult::kGeneric:
      break;
    case ActionResult::kEndPass:
      next = RuleNext::EndPass();
      break;
    case ActionResult::kContinue: {
      // The scan goes on at start_index + 1; an index past the array ends
      // the row's scan like the entry count does.
      const int at = m.start_index < -1                  ? -1
                     : m.start_index > kParserMaxEntries ? kParserMaxEntries
                                                         : m.start_index;
      next = RuleNext::Resume(static_cast<short>(at));
      break;
    }
  }
  current.After(found, m.leaves_words_current, next);
  return next;
}

}  // namespace

bool RunRuleTable(CEnRuleParser& parser, RuleTable table, const PATTERN_RULE* rows, short bound_from_count,
                  DispatchLookup lookup, RunContext& context) {
  RuleScan scan;
  scan.bound_from_count = bound_from_count;
  // The rows of this table are reported to the sentence trace; the parser's
  // other passes run through the same rule pass and hook, unreported.
  const SentenceRuleTrace trace = context.sentence_trace;
  if (trace != nullptr) {
    context.trace_hook = [trace, table](const void*, std::size_t row, short start, short end) {
      trace(table, row, start, end);
    };
  }
  qx::parser::CurrentWords current;
  const bool whole = RunRulePass(parser, CompiledRuleTable::Of(rows), scan, [&](const PassMatch& found) {
    return RunAction(parser, table, rows, lookup, context, current, found);
  });
  if (trace != nullptr) context.trace_hook = nullptr;
  return whole;
}

short ApplySentenceRulePass(CEnRuleParser& parser, RunContext& context) {
  AnswerIo& io = context.io();
  BeginSentenceAnswers(io);
  auto run = [&](RuleTable table, short bound_from_count) {
    return RunRuleTable(parser, table, RowsOf(table), bound_from_count, DispatchFor, context);
  };
  parser.RebuildWords();
  parser.MaskMetaTags();
  if (!run(RuleTable::kWord, 0)) return 0;
  if (!run(RuleTable::kPhrase, 0)) return 0;
  if (parser.changed) parser.RebuildWords();
  // From here on the array holds the segment heads; the closing delimiter
  // is never a start of a clause rule.
  parser.count = parser.GroupSegmentsAlt(parser.queue, parser.words, parser.tags);
  if (!run(RuleTable::kClause, -1)) return 0;
  if (parser.changed) parser.RebuildWords();
  parser.UnmergeSentence();
  parser.RebuildWords();
  io.WaitKey();
  return 1;
}

void InstallSentenceRules(RunContext& context) {
  context.sentence_rules = [&context](CEnRuleParser& parser) {
    return ApplySentenceRulePass(parser, context);
  };
}

RunContext::RunContext() { InstallSentenceRules(*this); }

}  // namespace qx::rules
