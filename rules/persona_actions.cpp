// Actions of the sentence rules: conversational and persona answers.
#include "rules/rule_action.h"

namespace qx::rules {

std::span<const ActionRow> PersonaActions() { return {}; }

}  // namespace qx::rules
