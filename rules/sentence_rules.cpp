// The rule pass of a sentence. The tables run rule-major through the
// parser's rule pass, which tries each row at every start entry (skipping
// entries at which the row's first element cannot match) and re-reads the
// entry count before every try, since actions insert, delete and rebuild.
//
// Rebuilds of the word array free the words a replacement deleted. While an
// action runs, the words it had taken as its roles may be among them, so
// rebuilds inside an action only unlink such words; they are freed when the
// action returns.

#include "rules/sentence_rules.h"

#include <vector>

#include "kernel/word.h"
#include "rules/action_dispatch.h"
#include "rules/answer_output.h"
#include "rules/sentence_tables.h"
#include "translation/parser/parser.h"
#include "translation/parser/rule_actions.h"
#include "translation/parser/rule_pass.h"

namespace qx::rules {

namespace {

// Words unlinked by rebuilds while an action runs.
std::vector<in_word*> g_dropped_words;

void HoldDroppedWord(in_word* w) { g_dropped_words.push_back(w); }

void FreeDroppedWords() {
  for (in_word* w : g_dropped_words) qx::free_word_record(w);
  g_dropped_words.clear();
}

SentenceRuleTrace g_trace = nullptr;
// The sentence rule table whose rows the parser's rule pass is running, if
// any (the parser's other passes run through the same rule pass).
RuleTable g_tracing_table = RuleTable::kWord;
bool g_in_table = false;

void TraceRow(const void*, std::size_t row, short start, short end) {
  if (g_trace != nullptr && g_in_table) g_trace(g_tracing_table, row, start, end);
}

// Runs one action on a match; the roles come from the match as the pass
// took them.
// `current` follows whether the word array is current as the action begins
// (qx::parser::CurrentWords).
RuleNext RunAction(CEnRuleParser& parser, RuleTable table, const PATTERN_RULE* rows, DispatchLookup lookup,
                   AnswerIo& io, qx::parser::CurrentWords& current, const ::RuleMatch& found) {
  const DispatchEntry& entry = lookup(table, found.row->action);
  if (entry.kind == DispatchKind::kGeneric || entry.action == nullptr) {
    current.After(found, false, RuleNext::Generic());  // the generic replacement writes
    return RuleNext::Generic();
  }
  RuleMatch m{parser,           table,           rows[found.row_index], found.start, found.end,
              found.first_word, found.last_word, found.prev_word,       io};
  // A trace may look at anything between matches: no action is told the
  // array is current while one runs.
  m.words_current = g_trace == nullptr && current.At(found);
  qx::SetDroppedWordHolder(HoldDroppedWord);
  const ActionResult result = entry.action(m);
  qx::SetDroppedWordHolder(nullptr);
  FreeDroppedWords();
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
                  DispatchLookup lookup, AnswerIo& io) {
  RuleScan scan;
  scan.bound_from_count = bound_from_count;
  g_tracing_table = table;
  g_in_table = true;
  qx::parser::CurrentWords current;
  const bool whole = RunRulePass(parser, CompiledRuleTable::Of(rows), scan, [&](const ::RuleMatch& found) {
    return RunAction(parser, table, rows, lookup, io, current, found);
  });
  g_in_table = false;
  return whole;
}

short ApplySentenceRulePass(CEnRuleParser& parser) {
  AnswerIo& io = CurrentAnswerIo();
  BeginSentenceAnswers();
  auto run = [&](RuleTable table, short bound_from_count) {
    return RunRuleTable(parser, table, RowsOf(table), bound_from_count, DispatchFor, io);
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

void InstallSentenceRules() { SetSentenceRulePass(ApplySentenceRulePass); }

void SetSentenceRuleTrace(SentenceRuleTrace trace) {
  g_trace = trace;
  SetRuleTraceHook(trace != nullptr ? TraceRow : nullptr);
}

}  // namespace qx::rules
