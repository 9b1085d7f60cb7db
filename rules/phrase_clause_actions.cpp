// Actions of the sentence rules: phrase and clause actions.
#include "rules/rule_action.h"

namespace qx::rules {

std::span<const ActionRow> PhraseClauseActions() { return {}; }

}  // namespace qx::rules
