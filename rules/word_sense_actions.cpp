// Actions of the sentence rules: the word-sense lexicon. The rule matches one
// word of a content tag (or an unknown word) and runs it through the
// lexicon: the plain entries, then the context rows in their order, each
// independent of whether an earlier one applied. A word that the lookup left
// unknown gets the unknown-word message at its fixed place among the rows.
#include "rules/answer_output.h"
#include "rules/rule_action.h"
#include "rules/sense_effects.h"
#include "rules/word_sense_data.h"
#include "translation/parser/parser.h"

namespace qx::rules {

namespace {

using sense::TextIn;

void ApplyPlainRows(in_word* f, in_word* next) {
  for (const word_sense::PlainRow& row : word_sense::PlainRows()) {
    bool holds = TextIn(f, row.any_tag) || (f->tag == 'N' && TextIn(f, row.nouns)) ||
                 (f->tag == 'V' && TextIn(f, row.verbs)) || (f->tag == 'A' && TextIn(f, row.adjectives));
    if (holds) sense::ApplyChange(row.change, f, next, nullptr);
  }
}

// "Unknown word: " and the word's text, then its voice and pause.
void ReportUnknownWord(AnswerIo& io, const in_word& f) {
  PrintPiece(io, "Unknown word: ");
  PrintPiece(io, "%s.\n", f);
  PlayVoice(io, voices::kUnknownWord);
}

// Code 76: one word through the lexicon; the scan goes on at the next word.
ActionResult WordSense(RuleMatch& m) {
  in_word* f = m.first_word;
  if (f != nullptr) {
    in_word* next = sense::After(f);
    ApplyPlainRows(f, next);
    for (const word_sense::ContextRow& row : word_sense::ContextRows()) {
      if (!row.holds(f, next)) continue;
      if (row.unknown_word_message) {
        ReportUnknownWord(m.io, *f);
      } else {
        sense::ApplyChange(row.change, f, next, nullptr);
      }
    }
  }
  m.parser.RebuildWords();
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}

constexpr ActionRow kRows[] = {
    {RuleTable::kWord, 76, "word-sense lexicon", WordSense},
};

}  // namespace

std::span<const ActionRow> WordSenseActions() { return kRows; }

}  // namespace qx::rules
