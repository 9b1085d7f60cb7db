// Actions of the sentence rules: the answers of the phrase rule table, from
// its three families.
#include <array>
#include <vector>

#include "rules/answers/phrase_answers.h"
#include "rules/driver/rule_action.h"

namespace qx::rules {

std::span<const ActionRow> PhraseAnswerActions() {
  static const std::vector<ActionRow> rows = [] {
    std::vector<ActionRow> all;
    for (auto family :
         {phrase_answers::PersonaAndFactRows, phrase_answers::ShortReplyRows, phrase_answers::YesNoRows}) {
      std::span<const ActionRow> part = family();
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  }();
  return rows;
}

}  // namespace qx::rules
