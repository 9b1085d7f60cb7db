// Actions of the sentence rules: word-rule tag actions. Each looks closer at
// the matched words (their texts, alternative tags, class bits and the
// sentence's final character) and corrects tags, grammar bytes, class bits
// and rule flags, swaps or re-marks words, or hands the match to the row's
// replacement. They live in word_tag_*.cpp by what they look at; this file
// lists them as one group.
#include <vector>

#include "rules/driver/rule_action.h"
#include "rules/tag_sense/word_action_util.h"

namespace qx::rules {

std::span<const ActionRow> WordTagActions() {
  static const std::vector<ActionRow> kRows = [] {
    std::vector<ActionRow> rows;
    for (auto family : {word_actions::ReadingActions, word_actions::NameActions, word_actions::SenseActions,
                        word_actions::CompoundActions, word_actions::AgreementActions}) {
      const std::span<const ActionRow> own = family();
      rows.insert(rows.end(), own.begin(), own.end());
    }
    return rows;
  }();
  return kRows;
}

}  // namespace qx::rules
