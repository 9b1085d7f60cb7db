// Actions of the sentence rules: the word-sense lexicon. The rule matches one
// word of a content tag (or an unknown word) and runs it through the
// lexicon: the plain entries, then the context rows in their order, each
// independent of whether an earlier one applied; only the rows whose text
// key admits the word are tested, as no other could hold. A word that the
// lookup left unknown gets the unknown-word message at its fixed place
// among the rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rules/answers/answer_output.h"
#include "rules/driver/rule_action.h"
#include "rules/tables/word_sense_data.h"
#include "rules/tag_sense/sense_effects.h"
#include "rules/tag_sense/word_action_util.h"
#include "translation/parser/parser.h"

namespace qx::rules {

namespace {

// The lists of a plain row that name a text.
enum PlainList : std::uint8_t { kAnyTag = 1, kNouns = 2, kVerbs = 4, kAdjectives = 8 };

struct PlainHit {
  std::uint16_t row;
  std::uint8_t lists;
};

// The plain rows by the texts they name (in lower case, as the text test
// ignores ASCII case): for each text the rows that name it, in row order.
// A word's rows are found at once instead of testing it against every list;
// an alternative longer than a word's text can hold names no word.
const std::unordered_map<std::string, std::vector<PlainHit>>& PlainIndex() {
  static const auto index = [] {
    std::unordered_map<std::string, std::vector<PlainHit>> built;
    const auto rows = word_sense::PlainRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::pair<const char*, PlainList> lists[] = {{rows[r].any_tag, kAnyTag},
                                                         {rows[r].nouns, kNouns},
                                                         {rows[r].verbs, kVerbs},
                                                         {rows[r].adjectives, kAdjectives}};
      for (const auto& [list, list_bit] : lists) {
        const PlainList bit = list_bit;  // a plain name, for the lambda to take
        sense::ForEachAlternative(list, [&](std::string_view alt) {
          if (alt.size() > sizeof in_word::text) return;
          std::vector<PlainHit>& hits = built[sense::LowerAscii(alt)];
          if (hits.empty() || hits.back().row != r) hits.push_back({static_cast<std::uint16_t>(r), 0});
          hits.back().lists |= bit;
        });
      }
    }
    return built;
  }();
  return index;
}

// The plain rows in their order; a row holds when its any-tag list names the
// word's text, or the list of the tag the word carries at that moment does.
void ApplyPlainRows(in_word* f, in_word* next) {
  const auto& index = PlainIndex();
  const auto found = index.find(sense::LowerAscii(WordText(*f)));
  if (found == index.end()) return;
  const auto rows = word_sense::PlainRows();
  for (const PlainHit& hit : found->second) {
    const bool holds = (hit.lists & kAnyTag) != 0 || (f->tag == 'N' && (hit.lists & kNouns) != 0) ||
                       (f->tag == 'V' && (hit.lists & kVerbs) != 0) ||
                       (f->tag == 'A' && (hit.lists & kAdjectives) != 0);
    if (holds) sense::ApplyChange(rows[hit.row].change, f, next, nullptr);
  }
}

// "Unknown word: " and the word's text, then its voice and pause (once in
// the sentence).
void ReportUnknownWord(AnswerIo& io, const in_word& f) {
  PrintPiece(io, "Unknown word: ");
  PrintPiece(io, "%s.\n", f);
  PlayUnknownWordVoice(io);
}

// Code 76: one word through the lexicon; the scan goes on at the next word.
ActionResult WordSense(RuleMatch& m) {
  word_actions::MatchRoles r(m);
  in_word* f = r.F;
  in_word* next = r.F1;
  // The lexicon's changes write only fields of the word and the one after it.
  kit::FinalRebuild rebuild(r, {f, next});
  if (f != nullptr) {
    ApplyPlainRows(f, next);
    // No change touches the text, so the rows that may hold are known once
    // for the word, and a row outside them would not hold.
    const auto rows = word_sense::ContextRows();
    word_sense::ForEachCandidateRow(*f, [&](std::size_t r) {
      const word_sense::ContextRow& row = rows[r];
      if (!row.holds(f, next)) return;
      if (row.unknown_word_message) {
        ReportUnknownWord(m.io, *f);
      } else {
        sense::ApplyChange(row.change, f, next, nullptr);
      }
    });
  }
  rebuild.Finish();
  return word_actions::ToEnd(m);
}

constexpr ActionRow kRows[] = {
    {RuleTable::kWord, 76, "word-sense lexicon", WordSense},
};

}  // namespace

std::span<const ActionRow> WordSenseActions() { return kRows; }

}  // namespace qx::rules
