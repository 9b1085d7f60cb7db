// Actions of the sentence rules: the phrase-rule answers.
#include "rules/rule_action.h"

namespace qx::rules {

std::span<const ActionRow> PhraseAnswerActions() { return {}; }

}  // namespace qx::rules
