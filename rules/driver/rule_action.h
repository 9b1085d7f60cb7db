// The actions of the sentence rules. When a row of the word, phrase or clause
// rule table matches and its action code has an action in that table, the
// rule driver hands the action a RuleMatch: the parser holding the word array,
// the row, and the roles taken right after the match. The action says how the
// scan goes on.
//
// Actions are grouped by what they do, one source file per group; each group
// lists its rows (table, code, name, function) and the driver collects every
// group's rows into one dispatch per table (action_registry.cpp). A code that
// has no row in its table takes the generic replacement.
#pragma once

#include <cstdint>
#include <span>

#include "translation/parser/pattern_rule.h"

class CEnRuleParser;
struct in_word;

namespace qx::rules {

class AnswerIo;

// The three sentence rule tables; the word and phrase tables share some codes
// with different actions, so an action is chosen by (table, code).
enum class RuleTable : std::uint8_t { kWord, kPhrase, kClause };

// How the scan of the current row goes on after an action.
enum class ActionResult : std::uint8_t {
  // The scan continues at start_index + 1, with start_index as the action
  // left it (most actions set it to end_index; some leave it, advance it by
  // one, or set it to the parser's count, which ends this row's scan).
  kContinue,
  // The match is handed to the generic replacement of the row, exactly as for
  // code 0: the replacement runs and the scan continues after end_index.
  kGeneric,
  // The whole sentence pass ends at once with the result 0 (the action has
  // already done the rebuild or ungrouping that its rule asks for).
  kEndPass,
};

// One match handed to an action. The word roles are taken once, right after
// the match, and are not refreshed when the action rebuilds the array; in the
// clause rules the entries, and so the roles, are segment heads.
struct RuleMatch {
  CEnRuleParser& parser;  // words, tags, count, changed, final_char, queue
  RuleTable table;
  const PATTERN_RULE& rule;
  int start_index;      // where the row was tried; the action sets where the scan goes on
  short end_index;      // last entry the pattern matched
  in_word* first_word;  // words[start_index]
  in_word* last_word;   // words[end_index]
  in_word* prev_word;   // words[end_index - 1]
  AnswerIo& io;         // the console side of the answers
  // The word array is what a rebuild would make of the queue as the action
  // begins: nothing has written to the words since the last rebuild. The
  // driver sets it; false is always safe.
  bool words_current = false;
  // Set by an action whose last step left the array as a rebuild would
  // make it (a rebuild, or one left out because it would change nothing).
  bool leaves_words_current = false;
};

using RuleAction = ActionResult (*)(RuleMatch&);

// One row of a group's action list.
struct ActionRow {
  RuleTable table;
  std::uint8_t code;
  const char* name;
  RuleAction action;
};

// The action groups. Each returns the rows of its group (possibly none yet).
std::span<const ActionRow> WordTagActions();       // word-rule tag actions
std::span<const ActionRow> ContractionActions();   // contraction expansion
std::span<const ActionRow> PhrasalVerbActions();   // phrasal-verb senses
std::span<const ActionRow> WordSenseActions();     // the word-sense lexicon
std::span<const ActionRow> ObjectSenseActions();   // verb-object and noun-phrase senses
std::span<const ActionRow> PhraseClauseActions();  // phrase and clause actions
std::span<const ActionRow> ReplyActions();         // replies and the situation log
std::span<const ActionRow> FactActions();          // facts, stored user data, where-is
std::span<const ActionRow> PersonaActions();       // conversational and persona answers
std::span<const ActionRow> YesNoActions();         // yes/no reasoning over classes
std::span<const ActionRow> PhraseAnswerActions();  // the phrase-rule answers
std::span<const ActionRow> WordMeaningActions();   // what a word means

// Every group, in the order above.
std::span<std::span<const ActionRow> (*const)()> ActionGroups();

}  // namespace qx::rules
